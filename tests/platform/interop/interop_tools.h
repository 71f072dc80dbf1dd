#pragma once
// Other programs at test time: ImageMagick's convert, netpbm and libjpeg-turbo's tools make files
// and decode ours, and their results are compared with ours pixel by pixel as 0xRRGGBB colours.
#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/interop/codec_harness.h"
#include "platform/zelbrix/test_files.h"

namespace interop {

inline const char* const kConvert = "/usr/bin/convert";

struct Run {
    int exitCode = -1;
    std::vector<std::uint8_t> out;
};

inline Run run(const std::string& program, const std::vector<std::string>& args)
{
    QProcess p;
    QStringList list;
    for (const std::string& a : args)
        list << QString::fromStdString(a);
    p.start(QString::fromStdString(program), list);
    Run r;
    if (!p.waitForStarted(-1))
        return r;
    p.closeWriteChannel();
    p.waitForFinished(-1);
    const QByteArray bytes = p.readAllStandardOutput();
    r.out.assign(bytes.begin(), bytes.end());
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return r;
}

// convert under the repository's own ImageMagick policy, for the large pictures; it exits with 77
// when convert is not installed.
inline const char* const kConvertUnlimited = MV_SOURCE_DIR "/scripts/convert-unlimited";
inline bool convertUnlimitedWorks()
{
    return run(kConvertUnlimited, {"-version"}).exitCode == 0;
}

// A picture as colours, the common ground of all comparisons.
struct Rgb {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels; // 0xRRGGBB, rows from the top
    std::uint32_t at(int x, int y) const { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
};

// P5 and P6 files of 8 or 16 bits; an empty picture when the bytes are no such file.
inline Rgb parsePnm(const std::vector<std::uint8_t>& f)
{
    std::size_t at = 0;
    const auto token = [&]() {
        while (at < f.size() && (std::isspace(f[at]) || f[at] == '#')) {
            if (f[at] == '#')
                while (at < f.size() && f[at] != '\n')
                    ++at;
            else
                ++at;
        }
        std::string t;
        while (at < f.size() && !std::isspace(f[at]))
            t += char(f[at++]);
        return t;
    };
    Rgb img;
    const std::string magic = token();
    if (magic != "P5" && magic != "P6")
        return img;
    const int w = std::stoi(token()), h = std::stoi(token()), max = std::stoi(token());
    ++at;
    const int channels = magic == "P6" ? 3 : 1, bytes = max > 255 ? 2 : 1;
    if (f.size() < at + std::size_t(w) * std::size_t(h) * std::size_t(channels * bytes))
        return img;
    img.width = w;
    img.height = h;
    img.pixels.resize(std::size_t(w) * std::size_t(h));
    for (std::size_t i = 0; i < img.pixels.size(); ++i) {
        std::uint32_t c[3];
        for (int k = 0; k < channels; ++k) {
            const std::size_t p = at + (i * std::size_t(channels) + std::size_t(k)) * std::size_t(bytes);
            c[k] = bytes == 1 ? f[p] : ((f[p] << 8 | f[p + 1]) * 255 + 32767) / 65535;
        }
        if (channels == 1)
            c[1] = c[2] = c[0];
        img.pixels[i] = (c[0] << 16) | (c[1] << 8) | c[2];
    }
    return img;
}

inline std::vector<std::uint8_t> ppmBytes(const Rgb& img)
{
    const std::string head = "P6\n" + std::to_string(img.width) + " " + std::to_string(img.height) + "\n255\n";
    std::vector<std::uint8_t> out(head.begin(), head.end());
    for (std::uint32_t c : img.pixels) {
        out.push_back(std::uint8_t(c >> 16));
        out.push_back(std::uint8_t(c >> 8));
        out.push_back(std::uint8_t(c));
    }
    return out;
}

inline Rgb coloursOf(const TDib& dib)
{
    Rgb img;
    img.width = dib.BitmapInfo->bmiHeader.biWidth;
    img.height = dib.BitmapInfo->bmiHeader.biHeight;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            img.pixels.push_back(harness::colourAt(dib, x, y));
    return img;
}

// A 24-bit picture of the given colours.
inline TDib dibOf(const Rgb& img)
{
    TDib dib{};
    newdib(dib, img.width, img.height, 24, nullptr, 0);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            setpixel(dib, x, y, img.at(x, y));
    return dib;
}

// Makes `file` from `source` with convert and the options between them, of which one ending in
// ':' ("PNG24:") chooses the encoder; false when convert failed.
inline bool convertFile(const std::string& source, const std::vector<std::string>& options, const std::string& file,
                        bool unlimited = false)
{
    std::vector<std::string> args{source};
    std::string encoder;
    for (const std::string& o : options)
        if (o.back() == ':')
            encoder = o;
        else
            args.push_back(o);
    args.push_back(encoder + file);
    return run(unlimited ? kConvertUnlimited : kConvert, args).exitCode == 0;
}

// What ImageMagick decodes from a file (its first frame or page, alpha dropped, turned upright
// where the file says its rows start at the bottom).
inline Rgb convertDecode(const std::string& path, bool unlimited = false)
{
    return parsePnm(run(unlimited ? kConvertUnlimited : kConvert,
                        {path + "[0]", "-auto-orient", "-alpha", "off", "-depth", "8", "ppm:-"}).out);
}

// A picture of `colours` distinct colours (all of them used when there are enough pixels; grey
// levels when `grey`), or of random colours when `colours` is 0.
inline Rgb sourcePicture(int width, int height, int colours, bool grey, unsigned seed)
{
    std::mt19937 rng(seed);
    std::vector<std::uint32_t> palette;
    const auto pick = [&]() {
        const std::uint32_t c = rng() & 0xFFFFFF;
        return grey ? (c & 0xFF) * 0x010101u : c;
    };
    while (int(palette.size()) < colours) {
        std::uint32_t c = colours == 2 && grey ? (palette.empty() ? 0 : 0xFFFFFF) : pick();
        if (colours == 4 && grey)
            c = std::uint32_t(palette.size()) * 0x555555u;
        if (std::find(palette.begin(), palette.end(), c) == palette.end())
            palette.push_back(c);
    }
    Rgb img{width, height, {}};
    for (int i = 0; i < width * height; ++i)
        img.pixels.push_back(colours == 0 ? pick() : palette[std::size_t(i < colours ? i : int(rng() % unsigned(colours)))]);
    return img;
}

// A smooth picture, for lossy JPEG comparisons.
inline Rgb smoothPicture(int width, int height)
{
    Rgb img{width, height, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            img.pixels.push_back(std::uint32_t((x * 255 / std::max(1, width - 1)) << 16 |
                                               (y * 255 / std::max(1, height - 1)) << 8 |
                                               ((x + y) * 255 / std::max(1, width + height - 2))));
    return img;
}

inline void expectSame(const Rgb& ours, const Rgb& theirs)
{
    ASSERT_EQ(ours.width, theirs.width);
    ASSERT_EQ(ours.height, theirs.height);
    for (int y = 0; y < ours.height; ++y)
        for (int x = 0; x < ours.width; ++x)
            ASSERT_EQ(ours.at(x, y), theirs.at(x, y)) << "at " << x << "," << y;
}

// Lossy comparison: the mean channel difference and the largest one.
inline void expectClose(const Rgb& a, const Rgb& b, double meanLimit, int maxLimit)
{
    ASSERT_EQ(a.width, b.width);
    ASSERT_EQ(a.height, b.height);
    double total = 0;
    int worst = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i)
        for (int shift : {0, 8, 16}) {
            const int d = std::abs(int((a.pixels[i] >> shift) & 0xFF) - int((b.pixels[i] >> shift) & 0xFF));
            total += d;
            worst = std::max(worst, d);
        }
    EXPECT_LE(total / double(a.pixels.size() * 3), meanLimit);
    EXPECT_LE(worst, maxLimit);
}

// Loads through the library as the program does.
inline void openFile(const std::string& path, harness::Picture& out)
{
    TDib dib{};
    OpenDib(dib, path.c_str(), 0, 0);
    out.dib = dib;
}

} // namespace interop
