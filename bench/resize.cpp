// Resizing the 6000 x 4000 photo: nearest neighbour larger and smaller, bilinear larger and at
// the same size, and an 8-bit picture of the same size by the nearest pixel.
#include <benchmark/benchmark.h>

#include "bench_photo.h"
#include "retouch/resize_sampling.h"

namespace {

const ResizeProgress kNoProgress = [](int) {};

const TDib& photo()
{
    static const TDib dib = MakePhoto();
    return dib;
}

const TDib& paletted()
{
    static const TDib dib = [] {
        TDib d{};
        newdib(d, kPhotoWidth, kPhotoHeight, 8, nullptr, 0);
        for (int r = 0; r < kPhotoHeight && d.Bits; ++r)
            for (int x = 0; x < kPhotoWidth; ++x)
                d.Bits[std::int64_t(r) * d.BytesPerLine + x] = std::uint8_t((x / 3) ^ r);
        return d;
    }();
    return dib;
}

// Arguments: new width, new height, interpolation (0 or 1).
void resize(benchmark::State& state, const TDib& source)
{
    const int newW = int(state.range(0));
    const int newH = int(state.range(1));
    const int bits = source.BitmapInfo->bmiHeader.biBitCount;
    TDib target{};
    newdib(target, newW, newH, bits, source.BitmapInfo, bits == 24 ? 0 : 256);
    // Once before timing, so that the first touch of the new picture's pages is not counted.
    ResizeDibPixels(source, target, state.range(2) != 0, kNoProgress);
    for (auto _ : state) {
        ResizeDibPixels(source, target, state.range(2) != 0, kNoProgress);
        benchmark::ClobberMemory();
    }
    deldib(target);
}

void BM_Resize24(benchmark::State& state)
{
    resize(state, photo());
}
BENCHMARK(BM_Resize24)
    ->Args({9000, 6000, 0})
    ->Args({3000, 2000, 0})
    ->Args({9000, 6000, 1})
    ->Args({6000, 4000, 1})
    ->Unit(benchmark::kMillisecond);

void BM_Resize8(benchmark::State& state)
{
    resize(state, paletted());
}
BENCHMARK(BM_Resize8)->Args({6000, 4000, 0})->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
