// Rotating and mirroring a 6000 x 4000 photo at 24 bits, beside the pixel-by-pixel rotation
// through getpixel and setpixel and beside vips on one thread (libvips-tools); and one paint of
// the retouch view with that photo.
#include <benchmark/benchmark.h>

#include "image/dib_access.h"
#include "mainwindow/main_form.h"
#include "platform/vcl/paint_box.h"
#include "retouch/picture_geometry.h"

#include "anchor_tool.h"
#include "bench_photo.h"
#include "qt_bench_main.h"

namespace {

const zelbrix::Progress kNoBar = [](int) {};

// Each turn makes the new picture, fills it and puts it in place of the old one, as the buttons do.
void transform(benchmark::State& state, retouch::Operation operation)
{
    TDib picture = MakePhoto();
    for (auto _ : state) {
        TDib made{};
        operation(picture, made, kNoBar, newdib);
        deldib(picture);
        picture = made;
        benchmark::ClobberMemory();
    }
    deldib(picture);
    state.counters["megapixels"] = benchmark::Counter(double(kPhotoWidth) * kPhotoHeight / 1e6 * state.iterations(),
                                                      benchmark::Counter::kIsRate);
}

void BM_RotateRight(benchmark::State& state) { transform(state, retouch::RotateRight); }
BENCHMARK(BM_RotateRight)->Unit(benchmark::kMillisecond);

void BM_RotateLeft(benchmark::State& state) { transform(state, retouch::RotateLeft); }
BENCHMARK(BM_RotateLeft)->Unit(benchmark::kMillisecond);

void BM_MirrorLeftRight(benchmark::State& state) { transform(state, retouch::MirrorLeftRight); }
BENCHMARK(BM_MirrorLeftRight)->Unit(benchmark::kMillisecond);

void BM_MirrorTopBottom(benchmark::State& state) { transform(state, retouch::MirrorTopBottom); }
BENCHMARK(BM_MirrorTopBottom)->Unit(benchmark::kMillisecond);

// The floor the row loops are measured against: every pixel through the library's calls.
void BM_RotateRightPixelByPixel(benchmark::State& state)
{
    TDib picture = MakePhoto();
    for (auto _ : state) {
        const int W = DibWidth(picture);
        const int H = DibHeight(picture);
        TDib made{};
        newdib(made, H, W, 24, nullptr, 0);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                setpixel(made, H - 1 - y, x, getpixel(picture, x, y));
        deldib(picture);
        picture = made;
        benchmark::ClobberMemory();
    }
    deldib(picture);
}
BENCHMARK(BM_RotateRightPixelByPixel)->Unit(benchmark::kMillisecond)->Iterations(3);

// CPU time against `vips rot d90` on one thread, reading and writing vips' own file format;
// anchor_io_ms is what `vips copy` between the same files costs it.
void BM_RotateRightAgainstVips(benchmark::State& state)
{
    anchor::ScratchDir dir;
    TDib picture = MakePhoto();
    const std::string in = anchor::pictureFor(state, anchor::kVips, picture, dir);
    const std::string out = dir.file("turned.v");
    if (!in.empty())
        anchor::compare(
            state,
            [&] {
                TDib made{};
                retouch::RotateRight(picture, made, kNoBar, newdib);
                deldib(made);
            },
            anchor::vipsOneThread({"rot", in, out, "d90"}), anchor::vipsOneThread({"copy", in, out}));
    deldib(picture);
}
BENCHMARK(BM_RotateRightAgainstVips)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

void BM_RetouchViewPaint(benchmark::State& state)
{
    TMainForm form;
    deldib(form.Dib);
    form.Dib = MakePhoto();
    form.CropRect = {0, 0, kPhotoWidth, kPhotoHeight};
    for (auto _ : state) {
        form.PaintBox2Paint(form.PaintBox2);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RetouchViewPaint)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunQtBenchmarks(argc, argv);
}
