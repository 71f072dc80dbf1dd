// The convolution filters on the 6000 x 4000 photo: the bordered copy, the filter itself for a
// few kernels (9 to 25 non-zero weights, with and without a divisor) and the undo.
#include <benchmark/benchmark.h>


#include "bench_photo.h"
#include "retouch/filter_convolve.h"
#include "retouch/filter_table.h"

namespace {

const FilterProgress kNoProgress = [](int) {};

struct Pictures {
    TDib photo = MakePhoto();
    TDib bordered = [] {
        TDib dib{};
        newdib(dib, kPhotoWidth + 4, kPhotoHeight + 4, 24, nullptr, 0);
        return dib;
    }();
};

Pictures& pictures()
{
    static Pictures p;
    return p;
}

void BM_FilterBorderedCopy(benchmark::State& state)
{
    Pictures& p = pictures();
    for (auto _ : state) {
        FillFilterBorder(p.photo, p.bordered, kNoProgress);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FilterBorderedCopy)->Unit(benchmark::kMillisecond);

// Arguments: the index in the filter table and the threads.
void BM_Filter(benchmark::State& state)
{
    Pictures& p = pictures();
    FillFilterBorder(p.photo, p.bordered, kNoProgress);
    const TFilterEntry e = TransposeKernel(FilterTable[std::size_t(state.range(0))]);
    state.SetLabel(FilterTable[std::size_t(state.range(0))].FilterName);
    for (auto _ : state) {
        ConvolveFromBorder(p.bordered, e, p.photo, kNoProgress, int(state.range(1)));
        benchmark::ClobberMemory();
    }
    RestoreFromBorder(p.bordered, p.photo, kNoProgress);
}
BENCHMARK(BM_Filter)
    ->ArgsProduct({{0, 2, 4, 6, 12}, {1, RowBandWorkers()}})
    ->ArgNames({"filter", "threads"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_FilterUndo(benchmark::State& state)
{
    Pictures& p = pictures();
    FillFilterBorder(p.photo, p.bordered, kNoProgress);
    for (auto _ : state) {
        RestoreFromBorder(p.bordered, p.photo, kNoProgress);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FilterUndo)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
