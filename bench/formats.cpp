// Loading and saving a 6000 x 4000 picture in every format, and our JPEG decode against
// libjpeg-turbo's own djpeg on the same file (the floor: our load should cost at most 1.3 times
// its time). The picture is smooth with some noise, as a photograph is.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

#include "platform/zelbrix/codec.h"
#include "platform/zelbrix/dib_builder.h"
#include "platform/zelbrix/formats/gif_format.h"
#include "platform/zelbrix/formats/ilbm_format.h"
#include "platform/zelbrix/formats/jpeg_format.h"
#include "platform/zelbrix/formats/pcx_format.h"
#include "platform/zelbrix/formats/tga_format.h"
#include "platform/zelbrix/formats/tiff_format.h"
#include "platform/zelbrix/zelbrix.h"

namespace {

constexpr int kWidth = 6000, kHeight = 4000;

// The 24-bit picture, and its 8-bit copy for GIF, made once.
const TDib& picture(int bits)
{
    static TDib deep{}, paletted{};
    TDib& dib = bits == 24 ? deep : paletted;
    if (!dib.Bits) {
        newdib(dib, kWidth, kHeight, bits, nullptr, 0);
        std::mt19937 rng(1);
        for (int y = 0; y < kHeight; ++y) {
            std::uint8_t* row = dib.Bits + std::size_t(kHeight - 1 - y) * std::size_t(dib.BytesPerLine);
            for (int x = 0; x < kWidth; ++x) {
                const int noise = int(rng() % 9) - 4;
                const auto v = [&](int c) { return std::uint8_t(std::clamp(c + noise, 0, 255)); };
                if (bits == 24) {
                    row[3 * x] = v(x * 255 / kWidth);
                    row[3 * x + 1] = v(y * 255 / kHeight);
                    row[3 * x + 2] = v((x + y) * 255 / (kWidth + kHeight));
                } else {
                    row[x] = v((x / 24 + y / 24) & 0xFF);
                }
            }
        }
    }
    return dib;
}

struct Codec {
    const char* name;
    zelbrix::ReadFn read;
    zelbrix::WriteFn write;
    int bits;
};

const Codec kCodecs[] = {
    {"GIF", zelbrix::readGif, zelbrix::writeGif, 8},     {"IFF", zelbrix::readIlbm, zelbrix::writeIlbm, 24},
    {"JPEG", zelbrix::readJpeg, zelbrix::writeJpeg, 24}, {"PCX", zelbrix::readPcx, zelbrix::writePcx, 24},
    {"TGA", zelbrix::readTga, zelbrix::writeTga, 24},    {"TIFF", zelbrix::readTiff, zelbrix::writeTiff, 24},
};

const std::vector<std::uint8_t>& fileOf(const Codec& codec)
{
    static std::vector<std::uint8_t> files[std::size(kCodecs)];
    auto& file = files[&codec - kCodecs];
    if (file.empty())
        codec.write(picture(codec.bits), file, nullptr);
    return file;
}

bool load(const Codec& codec, const std::vector<std::uint8_t>& file)
{
    zelbrix::DibBuilder target(nullptr);
    const bool ok = codec.read(file, target) && target.created();
    if (ok)
        deldib(target.release());
    return ok;
}

void BM_Save(benchmark::State& state, const Codec* codec)
{
    const TDib& dib = picture(codec->bits);
    std::vector<std::uint8_t> file;
    for (auto _ : state) {
        file.clear();
        benchmark::DoNotOptimize(codec->write(dib, file, nullptr));
    }
    state.counters["MB"] = double(file.size()) / 1e6;
}

void BM_Load(benchmark::State& state, const Codec* codec)
{
    const auto& file = fileOf(*codec);
    for (auto _ : state)
        if (!load(*codec, file))
            state.SkipWithError("load failed");
}

// A 24-bit picture saved as GIF: the palette is chosen and every pixel mapped to it.
void BM_SaveGifOfTwentyFourBits(benchmark::State& state)
{
    std::vector<std::uint8_t> file;
    for (auto _ : state) {
        file.clear();
        benchmark::DoNotOptimize(zelbrix::writeGif(picture(24), file, nullptr));
    }
}

std::string jpegPath()
{
    static const std::string path = [] {
        const std::string p = "/tmp/murvello-bench-" + std::to_string(getpid()) + ".jpg";
        const auto& file = fileOf(kCodecs[2]);
        std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
        return p;
    }();
    return path;
}

void BM_Djpeg(benchmark::State& state)
{
    const std::string command = "djpeg -outfile /dev/null " + jpegPath();
    for (auto _ : state)
        if (std::system(command.c_str()) != 0)
            state.SkipWithError("djpeg failed");
}

// CPU seconds of this process and of its finished children, so that a busy machine does not
// blur the comparison with djpeg.
double cpuSeconds(int who)
{
    rusage use{};
    getrusage(who, &use);
    return double(use.ru_utime.tv_sec + use.ru_stime.tv_sec) + 1e-6 * double(use.ru_utime.tv_usec + use.ru_stime.tv_usec);
}

// Best of `runs`, in CPU seconds of `who`.
double bestCpu(int runs, int who, const std::function<void()>& work)
{
    double best = 1e9;
    for (int i = 0; i < runs; ++i) {
        const double start = cpuSeconds(who);
        work();
        best = std::min(best, cpuSeconds(who) - start);
    }
    return best;
}

} // namespace

int main(int argc, char** argv)
{
    for (const Codec& codec : kCodecs) {
        benchmark::RegisterBenchmark((std::string("Save/") + codec.name).c_str(), BM_Save, &codec)
            ->Unit(benchmark::kMillisecond)->UseRealTime();
        benchmark::RegisterBenchmark((std::string("Load/") + codec.name).c_str(), BM_Load, &codec)
            ->Unit(benchmark::kMillisecond)->UseRealTime();
    }
    benchmark::RegisterBenchmark("Save/GIF of 24 bits", BM_SaveGifOfTwentyFourBits)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("Load/djpeg", BM_Djpeg)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    // The floor, measured side by side in CPU time: best of five runs each.
    const std::string command = "djpeg -outfile /dev/null " + jpegPath();
    const double ours = bestCpu(5, RUSAGE_SELF, [] { load(kCodecs[2], fileOf(kCodecs[2])); });
    const double theirs = bestCpu(5, RUSAGE_CHILDREN, [&] { (void)std::system(command.c_str()); });
    std::printf("JPEG %dx%d, CPU time: our load %.1f ms, djpeg %.1f ms, ratio %.2f\n", kWidth, kHeight, ours * 1e3,
                theirs * 1e3, ours / theirs);
    std::remove(jpegPath().c_str());
    benchmark::Shutdown();
    return 0;
}
