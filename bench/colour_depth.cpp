// Colour reduction of a 6000 x 4000 photo to 8 bits by each method and palette, the error
// diffusion on its own onto the halftone palette, and the diffusion onto an optimised palette
// beside ImageMagick's `-colors 256` (its own dither).
#include <benchmark/benchmark.h>

#include "image/depth_reduction.h"
#include "image/httables.h"
#include "image/mydither.h"
#include "image/palette_entries.h"
#include "platform/zelbrix/zelbrix.h"

#include "anchor_tool.h"
#include "bench_photo.h"

namespace {

// Made on the first call and shared by every benchmark in this file; it is never freed.
const TDib& photo()
{
    static const TDib dib = MakePhoto();
    return dib;
}

// A progress callback that drops every value, so reporting costs nothing in the timings.
const zelbrix::Progress ignore = [](int) {};

// Each iteration makes a new 8-bit picture and frees it again, so the allocation is part of the
// time; a MemHandle of zero marks a failed reduction.
void reduce(benchmark::State& state, ReductionChoices choices)
{
    const TDib& source = photo();
    for (auto _ : state) {
        TDib reduced = ReduceDepth(source, 8, choices, ignore).picture;
        if (reduced.MemHandle == 0)
            state.SkipWithError("reduction failed");
        deldib(reduced);
    }
    // 24,000,000 pixels per iteration, which the library reports as pixels per second.
    state.SetItemsProcessed(state.iterations() * std::int64_t(kPhotoWidth) * kPhotoHeight);
}

void BM_ReduceNearestStandard(benchmark::State& state)
{
    reduce(state, {ReductionMethod::NearestColour, false, false});
}
BENCHMARK(BM_ReduceNearestStandard)->Unit(benchmark::kMillisecond);

void BM_ReduceNearestOptimised(benchmark::State& state)
{
    reduce(state, {ReductionMethod::NearestColour, true, true});
}
BENCHMARK(BM_ReduceNearestOptimised)->Unit(benchmark::kMillisecond);

void BM_ReduceOrderedDither(benchmark::State& state)
{
    reduce(state, {ReductionMethod::OrderedDither, false, false});
}
BENCHMARK(BM_ReduceOrderedDither)->Unit(benchmark::kMillisecond);

void BM_ReduceFloydSteinbergStandard(benchmark::State& state)
{
    reduce(state, {ReductionMethod::FloydSteinberg, false, false});
}
BENCHMARK(BM_ReduceFloydSteinbergStandard)->Unit(benchmark::kMillisecond);

void BM_ReduceFloydSteinbergOptimised(benchmark::State& state)
{
    reduce(state, {ReductionMethod::FloydSteinberg, true, false});
}
BENCHMARK(BM_ReduceFloydSteinbergOptimised)->Unit(benchmark::kMillisecond);

// The error diffusion alone, into one 8-bit picture that already holds the halftone palette.
void BM_FloydSteinbergDither(benchmark::State& state)
{
    const TDib& source = photo();
    TDib target{};
    newdib(target, kPhotoWidth, kPhotoHeight, 8, nullptr, 0);
    // All 256 entries are written first, and the handle is remade only afterwards, so the dither
    // maps into the complete halftone palette.
    for (int k = 0; k < 256; ++k)
        WritePaletteEntry(target, k, HalftonePalette[std::size_t(k)][0], HalftonePalette[std::size_t(k)][1],
                          HalftonePalette[std::size_t(k)][2]);
    RemakePaletteHandle(target);
    // Every iteration writes into the same target, so only the diffusion is timed, not the
    // allocation.
    for (auto _ : state) {
        if (!FloydSteinbergDither(source, target, ignore))
            state.SkipWithError("dither failed");
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(kPhotoWidth) * kPhotoHeight);
    deldib(target);
}
BENCHMARK(BM_FloydSteinbergDither)->Unit(benchmark::kMillisecond);

// ImageMagick runs under the repository's policy (scripts/imagemagick), whose limits hold the
// photo in memory.
void BM_ReduceFloydSteinbergOptimisedAgainstImageMagick(benchmark::State& state)
{
    // The directory lasts as long as this function, and its files are removed when the function
    // returns, the early return included.
    anchor::ScratchDir dir;
    const TDib& source = photo();
    const std::string in = anchor::pictureFor(state, anchor::kConvert, source, dir);
    const std::string out = dir.file("reduced.bmp");
    // An empty path means pictureFor has already marked the benchmark as skipped.
    if (in.empty())
        return;
    // The floor command makes convert only read and write the same files, so the net ratio sets
    // our reduction against the colour work alone. The policy path and OMP_NUM_THREADS=1 are added
    // to the environment of both commands.
    anchor::compare(
        state,
        [&] {
            TDib reduced = ReduceDepth(source, 8, {ReductionMethod::FloydSteinberg, true, false}, ignore).picture;
            deldib(reduced);
        },
        {anchor::kConvert, in, "-colors", "256", out}, {anchor::kConvert, in, out},
        {"MAGICK_CONFIGURE_PATH=" MV_SOURCE_DIR "/scripts/imagemagick", "OMP_NUM_THREADS=1"});
}
// Manual time, because compare sets each iteration to our CPU time; the count is fixed at three
// because each iteration runs convert twice on the whole photo.
BENCHMARK(BM_ReduceFloydSteinbergOptimisedAgainstImageMagick)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

} // namespace

BENCHMARK_MAIN();
