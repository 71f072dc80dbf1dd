// The convolution filters on the 6000 x 4000 photo: the bordered copy, the filter itself for a
// few kernels (9 to 25 non-zero weights, with and without a divisor) and the undo; and the two
// blurs, copy and filter on one thread, beside `vips conv` on one thread (libvips-tools).
#include <benchmark/benchmark.h>


#include <fstream>

#include "anchor_tool.h"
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

// Arguments: the filter (a blur of 3 x 3 or 5 x 5 ones) and vips' precision, 0 integer (which
// rounds where we truncate; the nearest to our sums) or 1 float (its default).
void BM_BlurAgainstVips(benchmark::State& state)
{
    anchor::ScratchDir dir;
    Pictures& p = pictures();
    const std::string in = anchor::pictureFor(state, anchor::kVips, p.photo, dir);
    if (in.empty())
        return;
    const TFilterEntry& entry = FilterTable[std::size_t(state.range(0))];
    state.SetLabel(entry.FilterName);
    const std::string out = dir.file("blurred.v"), mask = dir.file("kernel.mat");
    {
        // The matrix as vips reads it: width, height, scale and offset, then the rows.
        std::ofstream m(mask);
        m << "5 5 " << entry.Divisor << " " << entry.Bias << "\n";
        for (const auto& row : entry.Kernel) {
            for (std::int32_t w : row)
                m << w << " ";
            m << "\n";
        }
    }
    const TFilterEntry e = TransposeKernel(entry);
    anchor::compare(
        state,
        [&] {
            FillFilterBorder(p.photo, p.bordered, kNoProgress);
            ConvolveFromBorder(p.bordered, e, p.photo, kNoProgress, 1);
        },
        anchor::vipsOneThread({"conv", in, out, mask, "--precision", state.range(1) == 0 ? "integer" : "float"}),
        anchor::vipsOneThread({"copy", in, out}));
    RestoreFromBorder(p.bordered, p.photo, kNoProgress);
}
BENCHMARK(BM_BlurAgainstVips)
    ->ArgsProduct({{0, 2}, {0, 1}})
    ->ArgNames({"filter", "float"})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);

} // namespace

BENCHMARK_MAIN();
