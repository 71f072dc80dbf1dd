// Brightness and contrast on a 6000 x 4000 photo at 24 bits: each pass alone, and the dialog's
// whole preview in the window (the copy back from the backup, both passes with their progress,
// and the repaint of the retouch view).
#include <QPushButton>
#include <benchmark/benchmark.h>

#include "mainwindow/main_form.h"
#include "mainwindow/retouch/hk_form.h"
#include "platform/zelbrix/zelbrix.h"
#include "retouch/brightness_backup.h"
#include "retouch/brightness_table.h"
#include "retouch/contrast_table.h"

#include "bench_photo.h"
#include "qt_bench_main.h"

namespace {

// The counter is a rate: the megapixels of all iterations over the elapsed time, so 10 iterations
// of the 24 megapixel photo report 240 divided by the seconds they took.
void setBytesCounter(benchmark::State& state)
{
    state.counters["megapixels/s"] = benchmark::Counter(double(kPhotoWidth) * kPhotoHeight / 1e6 * state.iterations(),
                                                        benchmark::Counter::kIsRate);
}

// The photo is made once outside the loop, and every iteration runs the table over that same
// picture with a progress callback that does nothing.
void pass(benchmark::State& state, const ChannelTable& table)
{
    TDib photo = MakePhoto();
    for (auto _ : state) {
        ApplyChannelTable(photo, table, [](int) {});
        // Keeps the compiler from treating the writes to the picture as unused.
        benchmark::ClobberMemory();
    }
    setBytesCounter(state);
    deldib(photo);
}

void BM_BrightnessPass(benchmark::State& state)
{
    // The same positions the trackbars are given in BM_PreviewInWindow, so the single passes match
    // the preview's work.
    pass(state, BrightnessTable(40));
}
BENCHMARK(BM_BrightnessPass)->Unit(benchmark::kMillisecond);

void BM_ContrastPass(benchmark::State& state)
{
    pass(state, ContrastTable(150));
}
BENCHMARK(BM_ContrastPass)->Unit(benchmark::kMillisecond);

void BM_RestoreFromBackup(benchmark::State& state)
{
    TDib photo = MakePhoto();
    // The backup is taken once, before timing; each iteration then copies it back over the photo.
    const TDib backup = MakeBackup(photo);
    for (auto _ : state) {
        RestoreFromBackup(photo, backup);
        benchmark::ClobberMemory();
    }
    setBytesCounter(state);
    deldib(backup);
    deldib(photo);
}
BENCHMARK(BM_RestoreFromBackup)->Unit(benchmark::kMillisecond);

void BM_PreviewInWindow(benchmark::State& state)
{
    TMainForm form;
    form.resize(622, 410);
    form.show();
    HKForm = new THKForm(&form);
    // The form's own picture is freed before the photo replaces it; the backup is taken from the
    // photo, and the preview copies it back on every call.
    deldib(form.Dib);
    form.Dib = MakePhoto();
    HKForm->Backup = MakeBackup(form.Dib);
    // Both positions are set before the loop, so each call to the handler, with the preview button
    // as sender, runs both passes at these values.
    HKForm->TrackBar1->SetPosition(40);
    HKForm->TrackBar2->SetPosition(150);
    for (auto _ : state)
        HKForm->TrackBar1Change(HKForm->VschauBitBtn4);
    setBytesCounter(state);
    deldib(HKForm->Backup);
    // The global pointer is cleared before the form goes out of scope.
    HKForm = nullptr;
}
BENCHMARK(BM_PreviewInWindow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunQtBenchmarks(argc, argv);
}
