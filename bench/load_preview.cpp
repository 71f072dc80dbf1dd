// A full load as the user makes it: Enter on a 6000 x 4000 JPEG in the file list, through the
// library, the replacement of the current picture, the layout and the painted preview.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "mainwindow/main_form.h"
#include "platform/vcl/file_lists.h"
#include "platform/zelbrix/zelbrix.h"

#include "bench_photo.h"
#include "qt_bench_main.h"

namespace {

constexpr int kJpegFormat = 8;

void writePhoto(const QString& path)
{
    TDib dib = MakePhoto();
    SaveDib(dib, QFile::encodeName(path).constData(), kJpegFormat, 0);
    deldib(dib);
}

void BM_LoadJpegToPreview(benchmark::State& state)
{
    QTemporaryDir folder;
    writePhoto(folder.filePath("foto.jpg"));
    TMainForm form;
    form.resize(622, 410);
    form.show();
    form.DirectoryListBox1->SetDirectory(folder.path());
    form.FileListBox1->SetItemIndex(form.FileListBox1->Items().indexOf("foto.jpg"));
    for (auto _ : state) {
        form.FileListBox1DblClick(form.FileListBox1);
        QApplication::processEvents();
    }
    state.counters["megapixels"] = benchmark::Counter(double(kPhotoWidth) * kPhotoHeight / 1e6 * state.iterations(),
                                                      benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LoadJpegToPreview)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    return RunQtBenchmarks(argc, argv);
}
