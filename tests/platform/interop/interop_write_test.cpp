// Our files read by other programs: every saved format at every picture depth decoded by
// ImageMagick, netpbm or djpeg and compared with the picture we saved.
#include <gtest/gtest.h>

#include "platform/interop/interop_tools.h"

namespace {

using interop::Rgb;

constexpr int kGif = 5, kIff = 6, kJif = 7, kJpg = 8, kLbm = 9, kPcx = 10, kTga = 12, kTif = 13;

// Their decode of a file we wrote.
Rgb theirDecode(int code, const std::string& path, bool large = false)
{
    switch (code) {
    case kIff:
    case kLbm: return interop::parsePnm(interop::run("/usr/bin/ilbmtoppm", {path}).out);
    case kTga: return interop::parsePnm(interop::run("/usr/bin/tgatoppm", {path}).out);
    case kPcx: return interop::parsePnm(interop::run("/usr/bin/pcxtoppm", {path}).out);
    case kJif:
    case kJpg: return interop::parsePnm(interop::run("/usr/bin/djpeg", {path}).out);
    default: return interop::convertDecode(path, large);
    }
}

std::string save(const TDib& dib, int code, const fixture::TempDir& dir, int n)
{
    static const char* const kExtensions[] = {".gif", ".iff", ".jif", ".jpg", ".lbm", ".pcx", ".rle", ".tga", ".tif"};
    const std::string path = dir.path("ours" + std::to_string(n) + kExtensions[code - kGif]);
    EXPECT_NE(SaveDib(dib, path.c_str(), code, 0), 0);
    return path;
}

struct Size {
    int width, height;
};

TEST(InteropWrite, LosslessFormatsAtEveryDepth)
{
    fixture::TempDir dir;
    unsigned seed = 3;
    int n = 0;
    for (int code : {kGif, kIff, kLbm, kPcx, kTga, kTif})
        for (int bits : {1, 4, 8, 24})
            for (const Size size : {Size{37, 11}, Size{1, 1}, Size{101, 64}}) {
                if (code == kGif && bits == 24)
                    continue; // GIF holds 256 colours: below
                SCOPED_TRACE("code " + std::to_string(code) + ", " + std::to_string(bits) + " bits " +
                             std::to_string(size.width) + "x" + std::to_string(size.height));
                harness::Picture ours(fixture::randomPicture(size.width, size.height, bits, seed++));
                const std::string path = save(ours.dib, code, dir, n++);
                interop::expectSame(theirDecode(code, path), interop::coloursOf(ours.dib));
                // ImageMagick agrees, also on which TGA row is on top; it reads 1-bit PCX files as
                // black and white whatever their palette, so only netpbm checks those.
                if ((code == kTga || code == kPcx) && !(code == kPcx && bits == 1))
                    interop::expectSame(interop::convertDecode(path), interop::coloursOf(ours.dib));
            }
}

// A 24-bit picture as GIF: its own colours when it has at most 256, else the nearest of a
// palette chosen for it, close to the picture; ImageMagick sees what we read back.
TEST(InteropWrite, TwentyFourBitGif)
{
    fixture::TempDir dir;
    harness::Picture few(interop::dibOf(interop::sourcePicture(60, 30, 200, false, 11)));
    const auto before = harness::snapshot(few.dib);
    interop::expectSame(theirDecode(kGif, save(few.dib, kGif, dir, 0)), interop::coloursOf(few.dib));
    EXPECT_EQ(harness::snapshot(few.dib), before);

    const Rgb colours = interop::smoothPicture(200, 120);
    harness::Picture many(interop::dibOf(colours));
    const std::string path = save(many.dib, kGif, dir, 1);
    const Rgb theirs = theirDecode(kGif, path);
    interop::expectClose(theirs, colours, 4.0, 40);
    harness::Picture back;
    interop::openFile(path, back);
    ASSERT_NE(back.dib.Bits, nullptr);
    EXPECT_EQ(back.bits(), 8);
    interop::expectSame(interop::coloursOf(back.dib), theirs);
}

// JPEG is lossy: djpeg's decode is close to what we saved, in colour, or in grey for a picture
// whose palette is all grey.
TEST(InteropWrite, JpegAndJif)
{
    fixture::TempDir dir;
    int n = 0;
    for (int code : {kJpg, kJif})
        for (int bits : {1, 4, 8, 24})
            for (const Size size : {Size{1, 1}, Size{37, 11}, Size{160, 90}}) {
                SCOPED_TRACE("code " + std::to_string(code) + ", " + std::to_string(bits) + " bits " +
                             std::to_string(size.width) + "x" + std::to_string(size.height));
                TDib dib{};
                newdib(dib, size.width, size.height, bits, nullptr, 0);
                harness::Picture ours(dib);
                // A colour ramp across the picture, through a ramp palette when paletted.
                const Rgb smooth = interop::smoothPicture(size.width, size.height);
                const int colours = bits == 24 ? 0 : 1 << bits;
                for (int i = 0; i < colours; ++i) {
                    const auto v = std::uint8_t(i * 255 / (colours - 1));
                    ours.dib.BitmapInfo->bmiColors[i] = {128, std::uint8_t(255 - v), v, 0};
                }
                for (int y = 0; y < size.height; ++y)
                    for (int x = 0; x < size.width; ++x)
                        setpixel(ours.dib, x, y, bits == 24 ? smooth.at(x, y) : std::uint32_t(x * colours / size.width));
                const auto before = harness::snapshot(ours.dib);
                const std::string path = save(ours.dib, code, dir, n++);
                EXPECT_EQ(harness::snapshot(ours.dib), before);
                const auto file = fixture::readFile(path);
                ASSERT_GT(file.size(), 2u);
                interop::expectClose(theirDecode(code, path), interop::coloursOf(ours.dib), 6.0, bits == 1 ? 160 : 90);
            }
}

TEST(InteropWrite, GreyPaletteMakesAGreyscaleJpeg)
{
    fixture::TempDir dir;
    TDib dib{};
    newdib(dib, 64, 32, 8, nullptr, 0);
    harness::Picture grey(dib);
    for (int i = 0; i < 256; ++i) {
        grey.dib.BitmapInfo->bmiColors[i] = {std::uint8_t(i), std::uint8_t(i), std::uint8_t(i), 0};
        grey.dib.LogPalette.palPalEntry[i] = {std::uint8_t(i), std::uint8_t(i), std::uint8_t(i), 0};
    }
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x)
            setpixel(grey.dib, x, y, std::uint32_t(x * 4));
    const std::string path = save(grey.dib, kJpg, dir, 0);
    const auto pnm = interop::run("/usr/bin/djpeg", {path}).out;
    ASSERT_GT(pnm.size(), 2u);
    EXPECT_EQ(pnm[1], '5'); // a PGM: one channel
    interop::expectClose(interop::parsePnm(pnm), interop::coloursOf(grey.dib), 2.0, 12);
}

// 3000 x 2000 both ways: their large files read by us, ours by them (PNG: theirs only).
TEST(InteropWrite, LargePicturesBothWays)
{
    if (!interop::convertUnlimitedWorks())
        GTEST_SKIP() << "scripts/convert-unlimited finds no ImageMagick convert to run";
    fixture::TempDir dir;
    const int w = 3000, h = 2000;
    int n = 0;
    for (int code : {kGif, kIff, kPcx, kTga, kTif, kJpg}) {
        SCOPED_TRACE("code " + std::to_string(code));
        const int bits = code == kGif ? 8 : 24;
        harness::Picture ours(fixture::randomPicture(w, h, bits, unsigned(code)));
        const std::string path = save(ours.dib, code, dir, n++);
        const Rgb theirs = theirDecode(code, path, true);
        if (code == kJpg) {
            harness::Picture back;
            interop::openFile(path, back);
            ASSERT_NE(back.dib.Bits, nullptr);
            interop::expectSame(interop::coloursOf(back.dib), theirs);
            continue;
        }
        interop::expectSame(theirs, interop::coloursOf(ours.dib));

        // Their file of the same picture, made by ImageMagick (netpbm for ILBM), read by us.
        const std::string source = dir.path("big" + std::to_string(n) + ".ppm");
        fixture::writeFile(source, interop::ppmBytes(theirs));
        const std::string extension = path.substr(path.rfind('.'));
        const std::string file = dir.path("theirs" + std::to_string(n) + extension);
        if (code == kIff) {
            const interop::Run made = interop::run("/usr/bin/ppmtoilbm", {"-24force", source});
            ASSERT_EQ(made.exitCode, 0);
            fixture::writeFile(file, made.out);
        } else {
            std::vector<std::string> args{source};
            if (code == kGif)
                args.insert(args.end(), {"-type", "Palette"});
            if (code == kTga)
                args.insert(args.end(), {"-orient", "TopLeft"});
            args.push_back(file);
            ASSERT_EQ(interop::run(interop::kConvertUnlimited, args).exitCode, 0);
        }
        harness::Picture back;
        interop::openFile(file, back);
        ASSERT_NE(back.dib.Bits, nullptr);
        interop::expectSame(interop::coloursOf(back.dib), theirs);
    }

    // PNG is read only: ImageMagick's large file of a 24-bit picture.
    harness::Picture source(fixture::randomPicture(w, h, 24, 77));
    const Rgb colours = interop::coloursOf(source.dib);
    const std::string ppm = dir.path("big.ppm"), png = dir.path("theirs.png");
    fixture::writeFile(ppm, interop::ppmBytes(colours));
    ASSERT_EQ(interop::run(interop::kConvertUnlimited, {ppm, "PNG24:" + png}).exitCode, 0);
    harness::Picture back;
    interop::openFile(png, back);
    ASSERT_NE(back.dib.Bits, nullptr);
    interop::expectSame(interop::coloursOf(back.dib), colours);
}

} // namespace
