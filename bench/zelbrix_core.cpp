// The library's core on a 6000 x 4000 picture: making it, a pixel pass at each depth, and BMP
// saving and loading.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <cstring>
#include <string>

#include "platform/zelbrix/zelbrix.h"

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

void BM_NewDib24(benchmark::State& state)
{
    for (auto _ : state) {
        TDib dib{};
        newdib(dib, kWidth, kHeight, 24, nullptr, 0);
        benchmark::DoNotOptimize(dib.Bits);
        deldib(dib);
    }
}
BENCHMARK(BM_NewDib24)->Unit(benchmark::kMillisecond);

// Reads every pixel and writes it back changed, rows from the top, as the picture operations do.
void BM_PixelPass(benchmark::State& state)
{
    const int bits = int(state.range(0));
    TDib dib{};
    newdib(dib, kWidth, kHeight, bits, nullptr, 0);
    // Touch the pages first, so that the figure is the pass and not the first faults.
    std::memset(dib.Bits, 1, std::size_t(dib.BytesPerLine) * kHeight);
    for (auto _ : state) {
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                setpixel(dib, x, y, getpixel(dib, x, y) + 1);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(kWidth) * kHeight);
    deldib(dib);
}
BENCHMARK(BM_PixelPass)->Arg(1)->Arg(4)->Arg(8)->Arg(24)->Unit(benchmark::kMillisecond);

TDib patterned24()
{
    TDib dib{};
    newdib(dib, kWidth, kHeight, 24, nullptr, 0);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            setpixel(dib, x, y, std::uint32_t(x * 2654435761u ^ y * 40503u));
    return dib;
}

void BM_BmpSave24(benchmark::State& state)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("big.bmp").toStdString();
    TDib dib = patterned24();
    for (auto _ : state)
        benchmark::DoNotOptimize(SaveDib(dib, path.c_str(), 3, 0));
    state.SetBytesProcessed(state.iterations() * std::int64_t(dib.BytesPerLine) * kHeight);
    deldib(dib);
}
BENCHMARK(BM_BmpSave24)->Unit(benchmark::kMillisecond);

void BM_BmpLoad24(benchmark::State& state)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("big.bmp").toStdString();
    TDib source = patterned24();
    SaveDib(source, path.c_str(), 3, 0);
    for (auto _ : state) {
        TDib dib{};
        OpenDib(dib, path.c_str(), 0, 0);
        benchmark::DoNotOptimize(dib.Bits);
        deldib(dib);
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(source.BytesPerLine) * kHeight);
    deldib(source);
}
BENCHMARK(BM_BmpLoad24)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
