// Printing a 4 x 4 poster of a 6000 x 4000 photo at 600 dots per inch into a PDF file, against
// the same photo cut into 16 tiles and written to one PDF by ImageMagick. Both report their
// file size; the time is wall time, as both write files. Our CPU time is the whole process's, as
// the photographs are compressed on worker threads.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>
#include <memory>

#include "image/dib_access.h"
#include "mainwindow/main_form.h"
#include "qt_bench_main.h"
#include "platform/printer/printer.h"
#include "platform/vcl/check_box.h"
#include "platform/vcl/picture_button.h"
#include "platform/vcl/spin_edit.h"
#include "platform/zelbrix/zelbrix.h"

namespace {

QTemporaryDir& workFolder()
{
    static QTemporaryDir folder;
    return folder;
}

// A smooth, photo-like picture with some grain, saved as a JPEG of quality 90.
QString photo()
{
    const QString path = workFolder().filePath(QStringLiteral("photo.jpg"));
    if (QFile::exists(path))
        return path;
    QImage img(6000, 4000, QImage::Format_RGB888);
    std::uint32_t seed = 12345;
    for (int y = 0; y < img.height(); ++y) {
        uchar* row = img.scanLine(y);
        for (int x = 0; x < img.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            const int grain = int(seed >> 28) - 8;
            const double u = x / 6000.0, v = y / 4000.0;
            row[3 * x + 0] = uchar(std::clamp(int(128 + 100 * std::sin(6 * u + 2 * v)) + grain, 0, 255));
            row[3 * x + 1] = uchar(std::clamp(int(128 + 90 * std::cos(5 * v - 3 * u)) + grain, 0, 255));
            row[3 * x + 2] = uchar(std::clamp(int(110 + 80 * std::sin(9 * u * v + 1)) + grain, 0, 255));
        }
    }
    img.save(path, "JPEG", 90);
    return path;
}

void BM_PosterPrintPdf(benchmark::State& state)
{
    const QString jpeg = photo();
    auto form = std::make_unique<TMainForm>();
    TDib loaded{};
    OpenDib(loaded, QFile::encodeName(jpeg).constData(), 0, 0);
    if (!loaded.Bits) {
        state.SkipWithError("the photo did not load");
        return;
    }
    deldib(form->Dib);
    form->Dib = loaded;

    const QString out = workFolder().filePath(QStringLiteral("ours"));
    printer::Printer().UsePdfFile(out);
    printer::Printer().QtPrinter()->setResolution(600);
    form->UpdatePaperFormat();
    form->CheckBox6->click(); // independent sizes: exactly 4 x 4 sheets
    form->BreitEd->SetText(QStringLiteral("4"));
    form->HochEd->SetText(QStringLiteral("4"));

    qint64 bytes = 0;
    for (auto _ : state) {
        form->PrintBtnClick(form->GoBtn1);
        bytes = QFileInfo(printer::Printer().PdfFilePath()).size();
    }
    state.counters["pdf_bytes"] = double(bytes);
    state.counters["sheets"] = form->SheetsAcross * form->SheetsDown;
    state.counters["dpi"] = printer::Printer().QtPrinter()->resolution();
}
BENCHMARK(BM_PosterPrintPdf)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->Iterations(2);

void BM_ImageMagickTilesPdf(benchmark::State& state)
{
    const QString jpeg = photo();
    const QString out = workFolder().filePath(QStringLiteral("imagemagick.pdf"));
    // ImageMagick's stock policy refuses PDF output; the repository's wrapper lifts that where it
    // can make a private mount namespace.
    const QString tool = QStringLiteral(MV_SOURCE_DIR "/scripts/convert-unlimited");
    for (auto _ : state) {
        QProcess p;
        p.start(tool, {jpeg, QStringLiteral("-crop"), QStringLiteral("4x4@"),
                       QStringLiteral("+repage"), out});
        p.waitForFinished(-1);
        if (p.exitCode() == 77) {
            state.SkipWithError("ImageMagick is not installed");
            return;
        }
        if (p.exitCode() != 0) {
            state.SkipWithError("ImageMagick failed (no private mount namespace for PDF output?)");
            return;
        }
    }
    state.counters["pdf_bytes"] = double(QFileInfo(out).size());
}
BENCHMARK(BM_ImageMagickTilesPdf)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

} // namespace

int main(int argc, char** argv)
{
    return RunQtBenchmarks(argc, argv);
}
