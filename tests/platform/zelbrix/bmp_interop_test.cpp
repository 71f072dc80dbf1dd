// Bitmap files written by other programs (ImageMagick, netpbm) read by us, and ours read by them.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <cstdlib>
#include <random>

#include "platform/zelbrix/zelbrix.h"
#include "test_files.h"

namespace {

// A colour with one int per channel, from 0 to 255.
struct Rgb {
    int r, g, b;
};

struct Ppm {
    int width = 0, height = 0;
    std::vector<Rgb> pixels; // top row first
};

// Returns false without starting anything if the program file is absent. When stdoutFile is given,
// the program's output goes to that file. Success means the program finishes within 60 seconds
// with a normal exit and exit code 0.
bool run(const QString& program, const QStringList& args, const QString& stdoutFile = {})
{
    if (!QFile::exists(program))
        return false;
    QProcess p;
    if (!stdoutFile.isEmpty())
        p.setStandardOutputFile(stdoutFile);
    p.start(program, args);
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

void writePpm(const std::string& path, const Ppm& ppm)
{
    // Writes a binary P6 file with maxval 255, whose pixels are three bytes each in red, green,
    // blue order.
    std::string text = "P6\n" + std::to_string(ppm.width) + " " + std::to_string(ppm.height) + "\n255\n";
    std::vector<std::uint8_t> data(text.begin(), text.end());
    for (const Rgb& c : ppm.pixels) {
        data.push_back(std::uint8_t(c.r));
        data.push_back(std::uint8_t(c.g));
        data.push_back(std::uint8_t(c.b));
    }
    fixture::writeFile(path, data);
}

// Reads each header number by skipping non-digits and then collecting digits. The maxval is read
// and discarded, and one byte after it is skipped before the pixels, so pixels are taken as one
// byte per channel. A file without the P6 mark gives an empty Ppm, and trailing bytes short of a
// whole pixel are dropped.
Ppm readPpm(const std::string& path)
{
    const auto data = fixture::readFile(path);
    Ppm ppm;
    std::size_t pos = 0;
    auto number = [&]() {
        while (pos < data.size() && !std::isdigit(data[pos]))
            ++pos;
        int v = 0;
        while (pos < data.size() && std::isdigit(data[pos]))
            v = v * 10 + (data[pos++] - '0');
        return v;
    };
    if (data.size() < 2 || data[0] != 'P' || data[1] != '6')
        return ppm;
    pos = 2;
    ppm.width = number();
    ppm.height = number();
    number();
    ++pos;
    for (std::size_t i = pos; i + 2 < data.size(); i += 3)
        ppm.pixels.push_back({data[i], data[i + 1], data[i + 2]});
    return ppm;
}

// A picture of few colours, so that paletted files hold it without loss.
Ppm fewColours(int width, int height, int colours, unsigned seed)
{
    // The seed makes every run build the same picture. With two colours the palette is black and
    // white; otherwise it is random.
    std::mt19937 rng(seed);
    std::vector<Rgb> palette;
    for (int i = 0; i < colours; ++i)
        palette.push_back(colours == 2 ? Rgb{255 * i, 255 * i, 255 * i}
                                       : Rgb{int(rng() % 256), int(rng() % 256), int(rng() % 256)});
    Ppm ppm{width, height, {}};
    for (int i = 0; i < width * height; ++i)
        ppm.pixels.push_back(palette[(i / 3 + rng() % 2) % colours]); // runs with noise
    return ppm;
}

// Without a palette, getpixel gives 0xRRGGBB; with a palette, it gives an index into LogPalette.
Rgb colourAt(const TDib& dib, int x, int y)
{
    const std::uint32_t v = getpixel(dib, x, y);
    if (!dib.HasPalette)
        return {int(v >> 16 & 0xFF), int(v >> 8 & 0xFF), int(v & 0xFF)};
    const auto& e = dib.LogPalette.palPalEntry[v];
    return {e.peRed, e.peGreen, e.peBlue};
}

// Checks size and bit depth, then each pixel by the sum of absolute channel differences, which
// must stay within tolerance. These are fatal assertions, so they end this helper at the first
// wrong pixel, and the caller goes on to its next case.
void expectPicture(const TDib& dib, const Ppm& ppm, int tolerance, int bits)
{
    ASSERT_NE(dib.Bits, nullptr);
    ASSERT_EQ(dib.BitmapInfo->bmiHeader.biWidth, ppm.width);
    ASSERT_EQ(dib.BitmapInfo->bmiHeader.biHeight, ppm.height);
    EXPECT_EQ(dib.BitmapInfo->bmiHeader.biBitCount, bits);
    for (int y = 0; y < ppm.height; ++y)
        for (int x = 0; x < ppm.width; ++x) {
            const Rgb a = colourAt(dib, x, y), e = ppm.pixels[std::size_t(y * ppm.width + x)];
            ASSERT_LE(std::abs(a.r - e.r) + std::abs(a.g - e.g) + std::abs(a.b - e.b), tolerance)
                << "at " << x << "," << y;
        }
}

const QString kConvert = "/usr/bin/convert";

TEST(BmpInterop, ReadsWhatImageMagickAndNetpbmWrite)
{
    if (!QFile::exists(kConvert))
        GTEST_SKIP() << "ImageMagick is not installed";
    fixture::TempDir dir;
    const Ppm sixteen = fewColours(37, 23, 16, 5), two = fewColours(37, 23, 2, 6);
    const std::string src16 = dir.path("src16.ppm"), src2 = dir.path("src2.ppm");
    writePpm(src16, sixteen);
    writePpm(src2, two);
    struct Case {
        const char* name;
        QStringList args; // between the source and the target
        const Ppm* source;
        const std::string* sourcePath;
        int bits;
        int tolerance;
    } const cases[] = {
        {"24 bits", {"-type", "TrueColor"}, &sixteen, &src16, 24, 0},
        {"4 bits", {"-type", "Palette"}, &sixteen, &src16, 4, 0},
        {"8 bits RLE8", {"-type", "Palette", "-compress", "RLE"}, &sixteen, &src16, 8, 0},
        {"1 bit", {"-monochrome"}, &two, &src2, 1, 0},
        {"16 bits 565 fields", {"-define", "bmp:subtype=RGB565"}, &sixteen, &src16, 24, 24},
        {"32 bits with alpha", {"-alpha", "on", "-channel", "A", "-evaluate", "set", "100%", "+channel"}, &sixteen, &src16, 24, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cases whose names begin with 16 or 32 are written through ImageMagick's "BMP:" prefix,
        // and the others through "BMP3:".
        const bool v5 = QString(c.name).startsWith("16") || QString(c.name).startsWith("32");
        const std::string out = dir.path(std::string("im-") + c.name + ".bmp");
        ASSERT_TRUE(run(kConvert, QStringList{QString::fromStdString(*c.sourcePath)} + c.args +
                                      QStringList{QString(v5 ? "BMP:" : "BMP3:") + QString::fromStdString(out)}));
        TDib dib{};
        ASSERT_EQ(OpenDib(dib, out.c_str(), 0, 0), 1);
        // The 16 and 32-bit files are expected to load as 24 bits. The 565 case allows a total
        // error of 24, because reducing red and blue to 5 bits and green to 6 loses low bits.
        expectPicture(dib, *c.source, c.tolerance, c.bits);
        deldib(dib);
    }
    for (const char* bpp : {"-bpp=4", "-bpp=8", "-bpp=24"}) {
        SCOPED_TRACE(bpp);
        const std::string out = dir.path(std::string("netpbm") + bpp + ".bmp");
        // ppmtobmp writes its picture to standard output, so the output goes to the target file.
        ASSERT_TRUE(run("/usr/bin/ppmtobmp", {bpp, QString::fromStdString(src16)}, QString::fromStdString(out)));
        TDib dib{};
        ASSERT_EQ(OpenDib(dib, out.c_str(), 0, 0), 1);
        // bpp+5 points past "-bpp=", so atoi reads 4, 8 or 24 as the expected depth.
        expectPicture(dib, sixteen, 0, std::atoi(bpp + 5));
        deldib(dib);
    }
}

TEST(BmpInterop, ImageMagickReadsWhatWeWrite)
{
    if (!QFile::exists(kConvert))
        GTEST_SKIP() << "ImageMagick is not installed";
    fixture::TempDir dir;
    // Each combination of SaveDib code and depth is saved by us, converted to 8-bit PPM by
    // ImageMagick and compared exactly. The same two file names are overwritten on every pass.
    for (int code : {3, 11}) {
        for (int bits : {1, 4, 8, 24}) {
            SCOPED_TRACE(testing::Message() << "code " << code << ", " << bits << " bits");
            // The seed code*100+bits gives each combination its own reproducible picture.
            TDib dib = fixture::randomPicture(45, 17, bits, unsigned(code * 100 + bits));
            if (bits <= 8) // runs, so that the run coder has something to do
                for (int x = 10; x < 40; ++x)
                    setpixel(dib, x, 3, 1);
            const std::string ours = dir.path("ours.bmp"), back = dir.path("back.ppm");
            ASSERT_TRUE(SaveDib(dib, ours.c_str(), code, 0));
            ASSERT_TRUE(run(kConvert, {QString::fromStdString(ours), "-depth", "8", "PPM:" + QString::fromStdString(back)}));
            const Ppm ppm = readPpm(back);
            expectPicture(dib, ppm, 0, bits);
            deldib(dib);
        }
    }
}

} // namespace
