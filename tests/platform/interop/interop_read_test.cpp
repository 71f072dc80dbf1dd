// Files that other programs wrote, at each depth their format has, read by us: the depth we give
// them and every pixel compared with the writing program's own decode of the same file.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/interop/interop_tools.h"

namespace {

using interop::Rgb;

// Who writes the file: convert with options between the source and the file (a prefix such as
// "PNG24:" chooses its encoder), or a netpbm program that takes the source and prints the file.
enum class Maker { Convert, Netpbm };

// One row of the table: who writes the file and with what options, what source picture it is made
// from, and the depth our reader has to give it.
struct Theirs {
    const char* what;
    const char* extension;
    Maker maker;
    std::vector<std::string> options; // or the netpbm program and its options
    // Colour counts are not the depths of the files: a 2-colour PNG palette is expected at 4 bits,
    // and 16-bit grey at 8, because the reader widens small depths and narrows large ones.
    int colours;                      // of the source picture; 0: random colours
    bool grey;
    int bits;                         // that we must give the picture
    // Only the TIFF CMYK row sets this, since that row's colours pass through a conversion.
    int tolerance = 0;                // largest channel difference where the maker converts colours
};

const std::vector<Theirs>& theirFiles()
{
    using M = Maker;
    // The table is built once. Within one test the seeds follow the order of the matching rows, so
    // reordering rows changes the pictures those rows get.
    static const std::vector<Theirs> list = {
        {"GIF 2 colours", ".gif", M::Convert, {}, 2, false, 1},
        {"GIF 16 colours", ".gif", M::Convert, {}, 16, false, 4},
        {"GIF 200 colours", ".gif", M::Convert, {}, 200, false, 8},
        {"GIF interlaced", ".gif", M::Convert, {"-interlace", "GIF"}, 200, false, 8},
        {"TIFF bilevel", ".tif", M::Convert, {"-type", "Bilevel", "-depth", "1"}, 2, true, 1},
        {"TIFF min-is-white", ".tif", M::Convert, {"-type", "Bilevel", "-depth", "1", "-define", "tiff:photometric=min-is-white"}, 2, true, 1},
        {"TIFF 4-bit palette", ".tif", M::Convert, {"-type", "Palette"}, 16, false, 4},
        {"TIFF 8-bit palette", ".tif", M::Convert, {"-type", "Palette"}, 200, false, 8},
        {"TIFF 2-bit grey", ".tif", M::Convert, {"-type", "Grayscale", "-depth", "2"}, 4, true, 4},
        {"TIFF 8-bit grey", ".tif", M::Convert, {"-type", "Grayscale", "-depth", "8"}, 0, true, 8},
        {"TIFF 16-bit grey", ".tif", M::Convert, {"-type", "Grayscale", "-depth", "16"}, 0, true, 8},
        {"TIFF RGB", ".tif", M::Convert, {"-depth", "8"}, 0, false, 24},
        {"TIFF RGB 16-bit", ".tif", M::Convert, {"-depth", "16"}, 0, false, 24},
        {"TIFF RGB with alpha", ".tif", M::Convert, {"-depth", "8", "-alpha", "on"}, 0, false, 24},
        {"TIFF LZW", ".tif", M::Convert, {"-depth", "8", "-compress", "LZW"}, 0, false, 24},
        {"TIFF deflate", ".tif", M::Convert, {"-depth", "8", "-compress", "Zip"}, 0, false, 24},
        {"TIFF PackBits palette", ".tif", M::Convert, {"-type", "Palette", "-compress", "RLE"}, 200, false, 8},
        {"TIFF tiled", ".tif", M::Convert, {"-depth", "8", "-define", "tiff:tile-geometry=16x16"}, 0, false, 24},
        {"TIFF tiled palette", ".tif", M::Convert, {"-type", "Palette", "-define", "tiff:tile-geometry=16x16"}, 200, false, 8},
        {"TIFF planes separate", ".tif", M::Convert, {"-depth", "8", "-interlace", "Plane"}, 0, false, 24},
        {"TIFF bottom-up", ".tif", M::Convert, {"-depth", "8", "-orient", "BottomLeft"}, 0, false, 24},
        {"TIFF CMYK", ".tif", M::Convert, {"-depth", "8", "-colorspace", "CMYK"}, 0, false, 24, 2},
        {"PNG 2-bit palette", ".png", M::Convert, {"-type", "Palette"}, 2, false, 4},
        {"PNG 4-bit palette", ".png", M::Convert, {"-type", "Palette"}, 4, false, 4},
        {"PNG 8-bit palette", ".png", M::Convert, {"-type", "Palette"}, 200, false, 8},
        {"PNG 1-bit grey", ".png", M::Convert, {"-type", "Grayscale", "-depth", "1"}, 2, true, 1},
        {"PNG 2-bit grey", ".png", M::Convert, {"-type", "Grayscale", "-depth", "2"}, 4, true, 4},
        {"PNG 8-bit grey", ".png", M::Convert, {"-type", "Grayscale", "-depth", "8"}, 0, true, 8},
        {"PNG 16-bit grey", ".png", M::Convert, {"-type", "Grayscale", "-depth", "16"}, 0, true, 8},
        {"PNG grey with alpha", ".png", M::Convert, {"-type", "GrayscaleAlpha", "-depth", "8"}, 0, true, 8},
        {"PNG RGB", ".png", M::Convert, {"PNG24:"}, 0, false, 24},
        {"PNG RGB 16-bit", ".png", M::Convert, {"PNG48:"}, 0, false, 24},
        {"PNG RGBA", ".png", M::Convert, {"PNG32:"}, 0, false, 24},
        {"PNG interlaced", ".png", M::Convert, {"-interlace", "PNG", "PNG24:"}, 0, false, 24},
        {"PNG interlaced 2-bit", ".png", M::Convert, {"-interlace", "PNG", "-type", "Palette"}, 2, false, 4},
        {"PCX 8-bit palette", ".pcx", M::Convert, {"-type", "Palette"}, 200, false, 8},
        {"PCX RGB", ".pcx", M::Convert, {}, 0, false, 24},
        {"PCX 1 plane of 1 bit", ".pcx", M::Netpbm, {"/usr/bin/ppmtopcx"}, 2, false, 1},
        {"PCX 4 planes of 1 bit", ".pcx", M::Netpbm, {"/usr/bin/ppmtopcx", "-planes=4"}, 16, false, 4},
        {"PCX 2 planes of 1 bit", ".pcx", M::Netpbm, {"/usr/bin/ppmtopcx", "-planes=2"}, 4, false, 4},
        {"PCX 4 bits packed", ".pcx", M::Netpbm, {"/usr/bin/ppmtopcx", "-packed"}, 16, false, 4},
        {"PCX 2 bits packed", ".pcx", M::Netpbm, {"/usr/bin/ppmtopcx", "-packed"}, 4, false, 4},
        {"PCX 8 bits", ".pcx", M::Netpbm, {"/usr/bin/ppmtopcx", "-8bit"}, 200, false, 8},
        {"PCX 24 bits", ".pcx", M::Netpbm, {"/usr/bin/ppmtopcx", "-24bit"}, 0, false, 24},
        {"TGA 16-colour map", ".tga", M::Convert, {"-type", "Palette", "-orient", "TopLeft"}, 16, false, 4},
        {"TGA 8-bit colour map", ".tga", M::Convert, {"-type", "Palette", "-orient", "TopLeft"}, 200, false, 8},
        {"TGA grey", ".tga", M::Convert, {"-type", "Grayscale", "-orient", "TopLeft"}, 0, true, 8},
        {"TGA RGB", ".tga", M::Convert, {"-orient", "TopLeft"}, 0, false, 24},
        {"TGA RGBA", ".tga", M::Convert, {"-alpha", "on", "-orient", "TopLeft"}, 0, false, 24},
        {"TGA RLE RGB", ".tga", M::Convert, {"-compress", "RLE", "-orient", "TopLeft"}, 0, false, 24},
        {"TGA RLE colour map", ".tga", M::Convert, {"-compress", "RLE", "-type", "Palette", "-orient", "TopLeft"}, 200, false, 8},
        {"TGA RLE grey", ".tga", M::Convert, {"-compress", "RLE", "-type", "Grayscale", "-orient", "TopLeft"}, 0, true, 8},
        {"TGA bottom-up", ".tga", M::Netpbm, {"/usr/bin/ppmtotga", "-rgb", "-norle"}, 0, false, 24},
        {"TGA bottom-up RLE", ".tga", M::Netpbm, {"/usr/bin/ppmtotga", "-rgb"}, 0, false, 24},
        {"TGA bottom-up colour map", ".tga", M::Netpbm, {"/usr/bin/ppmtotga", "-cmap"}, 200, false, 8},
        {"TGA bottom-up grey", ".tga", M::Netpbm, {"/usr/bin/ppmtotga", "-mono"}, 0, true, 8},
        {"ILBM 1 plane", ".iff", M::Netpbm, {"/usr/bin/ppmtoilbm"}, 2, false, 1},
        {"ILBM 4 planes", ".iff", M::Netpbm, {"/usr/bin/ppmtoilbm"}, 16, false, 4},
        {"ILBM 8 planes", ".lbm", M::Netpbm, {"/usr/bin/ppmtoilbm", "-maxplanes", "8"}, 200, false, 8},
        {"ILBM 8 planes uncompressed", ".iff", M::Netpbm, {"/usr/bin/ppmtoilbm", "-maxplanes", "8", "-cmethod", "none"}, 200, false, 8},
        {"ILBM 24 planes", ".iff", M::Netpbm, {"/usr/bin/ppmtoilbm", "-24force"}, 0, false, 24},
        {"ILBM hold-and-modify 6", ".iff", M::Netpbm, {"/usr/bin/ppmtoilbm", "-ham6"}, 0, false, 24},
        {"ILBM hold-and-modify 8", ".iff", M::Netpbm, {"/usr/bin/ppmtoilbm", "-ham8"}, 0, false, 24},
        {"ILBM 24 planes uncompressed", ".lbm", M::Netpbm, {"/usr/bin/ppmtoilbm", "-24force", "-cmethod", "none"}, 0, false, 24},
    };
    return list;
}

struct Size {
    int width, height;
};

// Makes their file from the source; false when the program failed.
bool make(const Theirs& t, const std::string& source, const std::string& file)
{
    // The first option is the program's path and the rest are its arguments, with the source
    // placed last. The program prints the file, and its output is written even when it failed; the
    // exit code decides the result.
    if (t.maker == Maker::Netpbm) {
        std::vector<std::string> args(t.options.begin() + 1, t.options.end());
        args.push_back(source);
        const interop::Run made = interop::run(t.options.front(), args);
        fixture::writeFile(file, made.out);
        return made.exitCode == 0;
    }
    return interop::convertFile(source, t.options, file);
}

interop::Rgb netpbmDecode(const std::string& file)
{
    const std::string extension = file.substr(file.rfind('.'));
    // Any extension other than .pcx or .tga goes to the ILBM decoder, which covers both .iff and
    // .lbm.
    const char* program = extension == ".pcx" ? "/usr/bin/pcxtoppm" : extension == ".tga" ? "/usr/bin/tgatoppm" : "/usr/bin/ilbmtoppm";
    return interop::parsePnm(interop::run(program, {file}).out);
}

// Every file of the table with the given extensions, at a few sizes with odd widths.
void readTheirFiles(std::initializer_list<std::string> extensions)
{
    fixture::TempDir dir;
    // Each call starts at seed 7. `n` numbers the source and the file of each size alike, because
    // the source's name is made before `n++`.
    unsigned seed = 7;
    int n = 0;
    for (const Theirs& t : theirFiles()) {
        if (std::find(extensions.begin(), extensions.end(), std::string(t.extension)) == extensions.end())
            continue;
        // The sizes are an odd width, a single pixel and a larger picture with an odd width.
        for (const Size size : {Size{37, 11}, Size{1, 1}, Size{101, 64}}) {
            SCOPED_TRACE(std::string(t.what) + " " + std::to_string(size.width) + "x" + std::to_string(size.height));
            const std::string source = dir.path("source" + std::to_string(n) + ".ppm");
            const std::string file = dir.path("theirs" + std::to_string(n++) + t.extension);
            const Rgb picture = interop::sourcePicture(size.width, size.height, t.colours, t.grey, seed++);
            fixture::writeFile(source, interop::ppmBytes(picture));
            // An assertion failure returns from this function, so the rows and sizes that remain
            // in the call are not tried.
            ASSERT_TRUE(make(t, source, file));

            harness::Picture ours;
            interop::openFile(file, ours);
            ASSERT_NE(ours.dib.Bits, nullptr);
            // With every colour of the source present, the file's depth is the table's.
            if (size.width * size.height >= std::max(t.colours, 16)) {
                EXPECT_EQ(ours.bits(), t.bits);
            }
            // Their own decode: ImageMagick's of its files, netpbm's of netpbm's. Where the format
            // is lossless for the source, that is the source itself.
            const Rgb theirs = t.maker == Maker::Convert ? interop::convertDecode(file) : netpbmDecode(file);
            // Netpbm's decode must give back the source exactly, which shows the file is lossless.
            // Hold-and-modify rows, whose last option contains "ham", only approximate the colours
            // and are left out.
            if (t.maker == Maker::Netpbm && t.options.back().find("ham") == std::string::npos) {
                interop::expectSame(theirs, picture);
            }
            // Rows with a tolerance are compared within it, and all other rows must match exactly.
            if (t.tolerance)
                interop::expectClose(interop::coloursOf(ours.dib), theirs, 1.0, t.tolerance);
            else
                interop::expectSame(interop::coloursOf(ours.dib), theirs);
        }
    }
}

TEST(InteropRead, Gif) { readTheirFiles({".gif"}); }
TEST(InteropRead, Tiff) { readTheirFiles({".tif"}); }
TEST(InteropRead, Png) { readTheirFiles({".png"}); }
TEST(InteropRead, Pcx) { readTheirFiles({".pcx"}); }
TEST(InteropRead, Tga) { readTheirFiles({".tga"}); }
// ILBM rows use two extensions, and both are read by one test.
TEST(InteropRead, Ilbm) { readTheirFiles({".iff", ".lbm"}); }

// JPEG is lossy: our decode must equal libjpeg-turbo's own tool exactly.
TEST(InteropRead, JpegFilesMatchDjpegExactly)
{
    struct Case {
        const char* what;
        std::vector<std::string> options;
        bool grey;
        int bits;
    };
    const Case cases[] = {
        {"colour", {"-quality", "90"}, false, 24},
        {"colour 4:4:4", {"-quality", "75", "-sampling-factor", "1x1"}, false, 24},
        {"progressive", {"-quality", "85", "-interlace", "Plane"}, false, 24},
        {"greyscale", {"-type", "Grayscale", "-quality", "90"}, true, 8},
    };
    fixture::TempDir dir;
    int n = 0;
    // There are four cases at four sizes, so sixteen files. The seed is read after `n++`, so it
    // runs from 1 to 16.
    for (const Case& c : cases)
        for (const Size size : {Size{37, 11}, Size{1, 1}, Size{17, 33}, Size{203, 101}}) {
            SCOPED_TRACE(std::string(c.what) + " " + std::to_string(size.width) + "x" + std::to_string(size.height));
            const std::string src = dir.path("s" + std::to_string(n) + ".ppm");
            const std::string file = dir.path("theirs" + std::to_string(n++) + ".jpg");
            fixture::writeFile(src, interop::ppmBytes(interop::sourcePicture(size.width, size.height, 0, c.grey, unsigned(n))));
            // The order is source, options and then output, the order convert takes its arguments
            // in.
            std::vector<std::string> args{src};
            args.insert(args.end(), c.options.begin(), c.options.end());
            args.push_back(file);
            ASSERT_EQ(interop::run(interop::kConvert, args).exitCode, 0);
            harness::Picture ours;
            interop::openFile(file, ours);
            ASSERT_NE(ours.dib.Bits, nullptr);
            EXPECT_EQ(ours.bits(), c.bits);
            // The reference is djpeg's PNM output for the same file, without any tolerance.
            interop::expectSame(interop::coloursOf(ours.dib), interop::parsePnm(interop::run("/usr/bin/djpeg", {file}).out));
        }
}

// A CMYK JPEG goes through a colour conversion, so it is only compared within a bound, using a
// smooth picture instead of random colours.
TEST(InteropRead, CmykJpegIsCloseToImageMagicksDecode)
{
    fixture::TempDir dir;
    const std::string src = dir.path("s.ppm"), file = dir.path("cmyk.jpg");
    fixture::writeFile(src, interop::ppmBytes(interop::smoothPicture(64, 40)));
    ASSERT_EQ(interop::run(interop::kConvert, {src, "-colorspace", "CMYK", "-quality", "95", file}).exitCode, 0);
    harness::Picture ours;
    interop::openFile(file, ours);
    ASSERT_NE(ours.dib.Bits, nullptr);
    // CMYK is read as 24-bit RGB.
    EXPECT_EQ(ours.bits(), 24);
    interop::expectClose(interop::coloursOf(ours.dib), interop::convertDecode(file), 2.0, 12);
}

} // namespace
