// One layout run of the poster size, from the width with the aspect kept and the edge sheets
// without glue margin, and with whole sheets (which runs once more, nested).
#include <benchmark/benchmark.h>

#include <QString>
#include <algorithm>

#include "poster/layout.h"

namespace {

poster::LayoutInputs inputs(bool fillSheets)
{
    poster::LayoutInputs in;
    in.pictureWidth = 6000;
    in.pictureHeight = 4000;
    in.pageWidth = 4800;
    in.pageHeight = 6800;
    in.glue = {5, 5, true};
    in.noGlueAtEdge = true;
    in.keepAspect = true;
    in.fillSheets = fillSheets;
    return in;
}

// The edit's read-back: clamped and shown with 8 decimals.
double shown(double v)
{
    return QString::number(std::clamp(v, 0.1, 100.0), 'f', 8).toDouble();
}

void BM_LayoutRun(benchmark::State& state)
{
    const bool fillSheets = state.range(0) != 0;
    const poster::LayoutInputs in = inputs(fillSheets);
    poster::LayoutFields fields;
    poster::LayoutEdits edits;
    edits.writeWholeSheets = [&](const poster::LayoutFields& f, double whole) {
        poster::LayoutEdits inner;
        inner.writeWholeSheets = [](const poster::LayoutFields& g, double) { return g; };
        inner.writeCoupled = shown;
        return poster::runLayout(poster::LayoutDimension::Width, in, f, whole, inner);
    };
    edits.writeCoupled = shown;
    double width = 3.3;
    for (auto _ : state) {
        fields = poster::runLayout(poster::LayoutDimension::Width, in, fields, width, edits);
        benchmark::DoNotOptimize(fields);
        width = width > 90 ? 3.3 : width + 0.7;
    }
}
BENCHMARK(BM_LayoutRun)->Arg(0)->Arg(1);

} // namespace

BENCHMARK_MAIN();
