// Files with transparency that ImageMagick wrote, read by us: where the format stores alpha
// (PNG, TIFF with alpha declared, GIF's transparent colour), every pixel is ImageMagick's own
// decode laid over white by a naive reference; where the fourth byte is no reliable alpha
// (32-bit BMP, TGA), or a TIFF extra sample is unspecified, it is ImageMagick's decode without
// alpha, as these read before.
#include <gtest/gtest.h>

#include "platform/interop/interop_tools.h"

namespace {

struct Rgba {
    std::uint8_t r, g, b, a;
};

// Transparent, opaque, half and nearly either, on dark and light colours, as a picture of
// `width` x `height` that repeats them in an order that shifts from row to row.
std::vector<Rgba> sourcePixels(int width, int height)
{
    static const Rgba kinds[] = {{10, 200, 30, 0},   {0, 0, 0, 0},         {250, 5, 100, 255}, {200, 100, 50, 128},
                                 {1, 2, 3, 1},       {255, 255, 255, 254}, {0, 0, 0, 128},     {90, 180, 45, 51},
                                 {100, 5, 250, 153}, {255, 255, 255, 0},   {37, 91, 222, 77},  {160, 160, 160, 200}};
    std::vector<Rgba> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.push_back(kinds[std::size_t(x + 5 * y) % std::size(kinds)]);
    return pixels;
}

std::vector<std::uint8_t> pamBytes(int width, int height, const std::vector<Rgba>& pixels)
{
    const std::string head = "P7\nWIDTH " + std::to_string(width) + "\nHEIGHT " + std::to_string(height) +
                             "\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n";
    std::vector<std::uint8_t> out(head.begin(), head.end());
    for (const Rgba& p : pixels)
        out.insert(out.end(), {p.r, p.g, p.b, p.a});
    return out;
}

// ImageMagick's decode of the file with its alpha, in 16 bits (which 8-bit files fill exactly,
// and which keeps the levels of 16-bit ones), laid over white in real numbers.
interop::Rgb theirsOverWhite(const std::string& file, int width, int height)
{
    const interop::Run decoded =
        interop::run(interop::kConvertUnlimited, {file + "[0]", "-depth", "16", "-endian", "MSB", "rgba:-"});
    if (decoded.exitCode != 0 || decoded.out.size() != std::size_t(width) * std::size_t(height) * 8)
        return {};
    const auto sample = [&](std::size_t i) { return double(decoded.out[2 * i] << 8 | decoded.out[2 * i + 1]); };
    interop::Rgb img{width, height, {}};
    for (std::size_t i = 0; i < decoded.out.size() / 2; i += 4) {
        const double a = sample(i + 3);
        std::uint32_t colour = 0;
        for (std::size_t c = 0; c < 3; ++c)
            colour = colour << 8 | harness::overWhiteReference(sample(i + c), a, 65535);
        img.pixels.push_back(colour);
    }
    return img;
}

struct Case {
    const char* what;
    std::string extension;
    std::vector<std::string> options; // one ending in ':' chooses the encoder
    int bits;
    bool overWhite;
};

// Their file of the source, read by us and compared with their decode.
void readTheirs(const Case& c, const std::string& source, const std::string& file, int width, int height)
{
    ASSERT_TRUE(interop::convertFile(source, c.options, file, true));
    harness::Picture ours;
    interop::openFile(file, ours);
    ASSERT_NE(ours.dib.Bits, nullptr);
    EXPECT_EQ(ours.bits(), c.bits);
    interop::expectSame(interop::coloursOf(ours.dib),
                        c.overWhite ? theirsOverWhite(file, width, height) : interop::convertDecode(file, true));
}

TEST(InteropRead, TransparencyOverWhiteWhereTheFormatStoresAlpha)
{
    if (!interop::convertUnlimitedWorks())
        GTEST_SKIP() << "scripts/convert-unlimited finds no ImageMagick convert to run";
    const Case cases[] = {
        {"PNG RGBA", ".png", {"PNG32:"}, 24, true},
        {"PNG RGBA 16-bit", ".png", {"PNG64:"}, 24, true},
        {"PNG RGBA interlaced", ".png", {"-interlace", "PNG", "PNG32:"}, 24, true},
        {"PNG grey with alpha", ".png", {"-colorspace", "gray", "-type", "GrayscaleAlpha"}, 8, true},
        {"PNG grey with alpha 16-bit", ".png", {"-colorspace", "gray", "-type", "GrayscaleAlpha", "-depth", "16"}, 8, true},
        {"PNG palette with tRNS", ".png", {"-type", "PaletteAlpha"}, 4, true},
        {"TIFF unassociated alpha", ".tif", {"-depth", "8"}, 24, true},
        {"TIFF unassociated alpha 16-bit", ".tif", {"-depth", "16"}, 24, true},
        {"TIFF associated alpha", ".tif", {"-depth", "8", "-define", "tiff:alpha=associated"}, 24, true},
        {"TIFF associated alpha 16-bit", ".tif", {"-depth", "16", "-define", "tiff:alpha=associated"}, 24, true},
        {"TIFF grey with alpha", ".tif", {"-colorspace", "gray", "-depth", "8"}, 8, true},
        {"TIFF planes separate", ".tif", {"-depth", "8", "-interlace", "Plane"}, 24, true},
        {"TIFF LZW, associated alpha", ".tif", {"-compress", "LZW", "-define", "tiff:alpha=associated"}, 24, true},
        {"GIF with a transparent colour", ".gif", {}, 4, true},
        {"TIFF unspecified extra sample", ".tif", {"-depth", "8", "-define", "tiff:alpha=unspecified"}, 24, false},
        {"BMP 32-bit with alpha", ".bmp", {"BMP:"}, 24, false},
        {"TGA 32-bit with alpha", ".tga", {"-orient", "TopLeft"}, 24, false},
    };
    fixture::TempDir dir;
    const int width = 37, height = 11;
    const std::string source = dir.path("source.pam");
    fixture::writeFile(source, pamBytes(width, height, sourcePixels(width, height)));
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        readTheirs(c, source, dir.path("theirs" + std::to_string(n++) + c.extension), width, height);
    }
}

} // namespace
