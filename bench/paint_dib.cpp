// PaintDib of a large photo into a preview-sized paint box: the device path (24-bit screen or
// printing) and the halftone path (8-bit screen).
#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include "image/paint_dib.h"
#include "platform/gdi/gdi.h"
#include "platform/zelbrix/zelbrix.h"

#include "bench_photo.h"

namespace {

const TDib& photo()
{
    static const TDib dib = MakePhoto();
    return dib;
}

void paint(benchmark::State& state, int screenBits, int deviceBits, bool halftone)
{
    const TDib& image = photo();
    gdi::SetScreenBitsOverride(screenBits);
    const gdi::HDC dc = gdi::CreateDeviceDC(gdi::CreateRasterDevice(341, 277, deviceBits));
    for (auto _ : state) {
        // The preview fits 6000 x 4000 into 341 x 227.
        PaintDib(dc, 0, 0, 341, 227, image, 0, 0, kPhotoWidth, kPhotoHeight, halftone, gdi::SRCCOPY);
        benchmark::ClobberMemory();
    }
    gdi::DeleteDC(dc);
    gdi::SetScreenBitsOverride(0);
}

void BM_PaintDibDevicePath(benchmark::State& state)
{
    paint(state, 24, 24, true);
}
BENCHMARK(BM_PaintDibDevicePath)->Unit(benchmark::kMillisecond);

void BM_PaintDibHalftonePath(benchmark::State& state)
{
    paint(state, 8, 8, true);
}
BENCHMARK(BM_PaintDibHalftonePath)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
