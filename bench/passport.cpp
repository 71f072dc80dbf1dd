// The passport-photo sheet with the 6000 x 4000 benchmark photo: one preview paint at the
// designed zoom (photos from the reduced copy) and at zoom 10 (photos from the photo itself),
// and the print of a full sheet (32 photos) at 600 dots per inch into a PDF file. The print's
// time is wall time, as it writes a file.
#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>
#include <memory>

#include "bench_photo.h"
#include "mainwindow/main_form.h"
#include "platform/printer/printer.h"
#include "platform/vcl/paint_box.h"
#include "platform/vcl/picture_button.h"
#include "platform/vcl/spin_edit.h"
#include "qt_bench_main.h"

namespace {

std::unique_ptr<TMainForm> formWithPhoto()
{
    auto form = std::make_unique<TMainForm>();
    deldib(form->Dib);
    form->Dib = MakePhoto();
    return form;
}

void BM_PassPreviewPaint(benchmark::State& state)
{
    printer::RasterPageSetup page;
    page.pageWidth = 4760;
    page.pageHeight = 6814;
    page.dpiX = page.dpiY = 600;
    printer::Printer().UseRasterPages(page);
    auto form = formWithPhoto();
    form->Zoom3ED->SetValue(double(state.range(0)));
    for (auto _ : state)
        form->PaintBox3Paint(form->PaintBox3);
    state.counters["photos"] = form->PassCopies;
    state.counters["box_width"] = form->PaintBox3->Width();
}
BENCHMARK(BM_PassPreviewPaint)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

void BM_PassPrintPdf(benchmark::State& state)
{
    QTemporaryDir folder;
    printer::Printer().UsePdfFile(folder.path());
    printer::Printer().QtPrinter()->setResolution(600);
    auto form = formWithPhoto();
    form->PaintBox3Paint(form->PaintBox3);
    qint64 bytes = 0;
    for (auto _ : state) {
        form->PassDruckClick(form->GoBtn2);
        bytes = QFileInfo(printer::Printer().PdfFilePath()).size();
    }
    state.counters["photos"] = form->PassCopies;
    state.counters["pdf_bytes"] = double(bytes);
    state.counters["dpi"] = printer::Printer().QtPrinter()->resolution();
}
BENCHMARK(BM_PassPrintPdf)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

} // namespace

int main(int argc, char** argv)
{
    return RunQtBenchmarks(argc, argv);
}
