// Pictures that are mostly one value, loaded beside the same picture stored as an uncompressed
// bitmap of the same depth: a GIF whose logical screen is the background around a one-pixel
// frame, and RLE bitmaps and Targa files made of long runs. Filling should cost no more than copying, so each
// pair ends with the ratio of their times (1 or less is the goal). The files are written into a
// temporary folder when the program starts.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "platform/zelbrix/codec.h"
#include "platform/zelbrix/formats/gif_format.h"
#include "platform/zelbrix/zelbrix.h"

namespace {

constexpr int kBmp = 3, kRle = 11;

enum class Kind { GifScreen, BmpRuns, TgaRuns };

struct Case {
    const char* name;
    int bits;
    int width, height; // about 64 MB of pixels at each depth
    Kind kind;
};

const Case kCases[] = {
    {"GIF screen 1 bit", 1, 32768, 16384, Kind::GifScreen},
    {"GIF screen 4 bits", 4, 16384, 8192, Kind::GifScreen},
    {"GIF screen 8 bits", 8, 8192, 8192, Kind::GifScreen},
    {"RLE4 runs", 4, 16384, 8192, Kind::BmpRuns},
    {"RLE8 runs", 8, 8192, 8192, Kind::BmpRuns},
    {"TGA runs 1 bit", 1, 32768, 16384, Kind::TgaRuns},
    {"TGA runs 24 bits", 24, 4736, 4736, Kind::TgaRuns},
};

std::string pathOf(const QTemporaryDir& folder, const std::string& name)
{
    return folder.filePath(QString::fromStdString(name)).toStdString();
}

bool writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

// A one-pixel frame of index 0 at the top left of a screen of the case's size whose background
// is the table's last colour.
bool writeScreenGif(const Case& c, const std::string& path)
{
    TDib pixel{};
    newdib(pixel, 1, 1, c.bits, nullptr, 0);
    std::vector<std::uint8_t> file;
    const bool ok = pixel.Bits && zelbrix::writeGif(pixel, file, nullptr) && file.size() > 13;
    deldib(pixel);
    if (!ok)
        return false;
    file[6] = std::uint8_t(c.width), file[7] = std::uint8_t(c.width >> 8);
    file[8] = std::uint8_t(c.height), file[9] = std::uint8_t(c.height >> 8);
    file[11] = std::uint8_t((1 << c.bits) - 1);
    return writeFile(path, file);
}

// Bands of one value, each wider than a run can be, shifting from row to row; never index 0, the
// value a new picture starts with.
std::uint32_t bandValue(const Case& c, int x, int y)
{
    const auto band = std::uint32_t(x / 640 + y / 480);
    return c.bits == 24 ? band * 0x030507u + 0x010101u : band % ((1u << c.bits) - 1) + 1;
}

TDib bandedPicture(const Case& c)
{
    TDib dib{};
    newdib(dib, c.width, c.height, c.bits, nullptr, 0);
    for (int y = 0; dib.Bits && y < c.height; ++y)
        for (int x = 0; x < c.width; ++x)
            setpixel(dib, x, y, bandValue(c, x, y));
    return dib;
}

// The banded picture as Targa repeat packets of 128 pixels, the most one holds, from the top row;
// paletted depths get a colour map of their size.
bool writeTgaRuns(const Case& c, const std::string& path)
{
    const bool mapped = c.bits != 24;
    const int colours = mapped ? 1 << c.bits : 0;
    std::vector<std::uint8_t> file;
    const auto put = [&file](std::initializer_list<std::uint32_t> bytes) {
        for (std::uint32_t b : bytes)
            file.push_back(std::uint8_t(b));
    };
    const auto w = std::uint32_t(c.width), h = std::uint32_t(c.height), n = std::uint32_t(colours);
    put({0, mapped ? 1u : 0u, mapped ? 9u : 10u, 0, 0, n, n >> 8, mapped ? 24u : 0u, 0, 0, 0, 0, w, w >> 8, h, h >> 8,
         mapped ? 8u : 24u, 0x20});
    for (std::uint32_t i = 0; i < n; ++i)
        put({i * 85, 255 - i * 85, i * 40});
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; x += 128) {
            put({0x80u | std::uint32_t(std::min(128, c.width - x) - 1)});
            const std::uint32_t v = bandValue(c, x, y);
            if (mapped)
                put({v});
            else
                put({v, v >> 8, v >> 16});
        }
    return writeFile(path, file);
}

struct Files {
    std::string filled, plain;
};

// The case's file and the uncompressed bitmap of the picture it holds.
bool writeFiles(const Case& c, const QTemporaryDir& folder, Files& files)
{
    static const char* const kExtensions[] = {".gif", ".rle", ".tga"};
    const std::string stem = std::string(c.name).substr(0, 3) + std::to_string(c.bits);
    files.filled = pathOf(folder, stem + kExtensions[int(c.kind)]);
    files.plain = pathOf(folder, stem + ".bmp");
    TDib dib{};
    bool ok = false;
    if (c.kind == Kind::BmpRuns) {
        dib = bandedPicture(c);
        ok = dib.Bits && SaveDib(dib, files.filled.c_str(), kRle, 0);
    } else {
        ok = (c.kind == Kind::GifScreen ? writeScreenGif(c, files.filled) : writeTgaRuns(c, files.filled)) &&
             OpenDib(dib, files.filled.c_str(), 0, 0);
    }
    ok = ok && SaveDib(dib, files.plain.c_str(), kBmp, 0);
    deldib(dib);
    return ok;
}

void BM_Load(benchmark::State& state, const std::string* path)
{
    for (auto _ : state) {
        TDib dib{};
        if (!OpenDib(dib, path->c_str(), 0, 0)) {
            state.SkipWithError("load failed");
            break;
        }
        benchmark::DoNotOptimize(dib.Bits);
        deldib(dib);
    }
}

// Prints as the console does and keeps each run's time for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (!run.error_occurred)
                times[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir folder;
    std::vector<Files> files(std::size(kCases));
    for (std::size_t i = 0; i < std::size(kCases); ++i) {
        const Case& c = kCases[i];
        if (!folder.isValid() || !writeFiles(c, folder, files[i])) {
            std::fprintf(stderr, "could not write the files of %s\n", c.name);
            return 1;
        }
        benchmark::RegisterBenchmark((std::string("Load/") + c.name).c_str(), BM_Load, &files[i].filled)
            ->Unit(benchmark::kMillisecond)->UseRealTime();
        benchmark::RegisterBenchmark((std::string("Load/") + c.name + " as BMP").c_str(), BM_Load, &files[i].plain)
            ->Unit(benchmark::kMillisecond)->UseRealTime();
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Google Benchmark names a run by its registered name and its time kind.
    const auto time = [&](const std::string& name) {
        const auto found = reporter.times.find("Load/" + name + "/real_time");
        return found == reporter.times.end() ? 0.0 : found->second;
    };
    for (const Case& c : kCases) {
        const double filled = time(c.name), plain = time(std::string(c.name) + " as BMP");
        if (filled > 0 && plain > 0)
            std::printf("%-18s %5d x %5d: %7.1f ms, uncompressed %7.1f ms, ratio %.2f\n", c.name, c.width, c.height,
                        filled, plain, filled / plain);
    }
    benchmark::Shutdown();
    return 0;
}
