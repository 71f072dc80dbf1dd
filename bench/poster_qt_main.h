#pragma once
// The main of the poster benchmarks that build the main window: a QApplication on the offscreen
// platform around Google Benchmark's run.
#include <benchmark/benchmark.h>

#include <QApplication>

inline int RunPosterBenchmarks(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
