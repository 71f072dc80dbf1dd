// One paint of the sheet preview with 10 x 10 sheets of a 1600 x 1200 picture, glue margins
// shown, one sheet in ten switched off.
#include <benchmark/benchmark.h>

#include <memory>

#include "mainwindow/main_form.h"
#include "qt_bench_main.h"
#include "platform/printer/printer.h"
#include "platform/vcl/check_box.h"
#include "platform/vcl/paint_box.h"
#include "platform/vcl/spin_edit.h"
#include "platform/zelbrix/zelbrix.h"
#include "poster/sheet.h"

namespace {

void BM_SheetPreviewPaint(benchmark::State& state)
{
    printer::RasterPageSetup page;
    page.pageWidth = 2400;
    page.pageHeight = 3400;
    printer::Printer().UseRasterPages(page);
    auto form = std::make_unique<TMainForm>();
    TDib dib{};
    newdib(dib, 1600, 1200, 24, nullptr, 0);
    // A gradient test picture: red rises with x, green with y, and blue stays 0x40; at x = 800, y
    // = 600 both red and green are 127.
    for (int y = 0; y < 1200; ++y)
        for (int x = 0; x < 1600; ++x)
            setpixel(dib, x, y, std::uint32_t((x * 255 / 1600) << 16 | (y * 255 / 1200) << 8 | 0x40));
    // The form's own picture is freed first, and the new one is not deleted here, since the form
    // holds it from now on.
    deldib(form->Dib);
    form->Dib = dib;
    form->CheckBox6->click();
    form->KrShowCheck->click();
    form->BreitEd->SetText(QStringLiteral("10"));
    form->HochEd->SetText(QStringLiteral("10"));
    // Pairs (i, 3i mod 10) give (0,0), (1,3), (2,6) … (9,7), so each of the ten values occurs once
    // in each position.
    for (int i = 0; i < 10; ++i)
        form->PageOff[poster::pageOffIndex(i, (i * 3) % 10)] = 1;
    form->ZoomEd->SetValue(2.0);
    for (auto _ : state)
        form->VorschauBoxPaint(form->VorschauBox);
    // Read after the last paint, so they show the grid that paint used.
    state.counters["sheets"] = form->SheetsAcross * form->SheetsDown;
    state.counters["box_width"] = form->VorschauBox->Width();
}
BENCHMARK(BM_SheetPreviewPaint)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunQtBenchmarks(argc, argv);
}
