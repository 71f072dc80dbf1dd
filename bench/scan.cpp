// A large scan from SANE's test backend (a 200 x 200 mm bed at 300 dots per inch, 2362 x 2362
// pixels in colour) beside the same lines turned into a picture without the device, so that the
// two figures show what the conversion costs next to the device's reading.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/scanner/frame_format.h"
#include "platform/scanner/scan_picture.h"
#include "platform/scanner/scan_run.h"
#include "platform/scanner/scanner_device.h"
#include "platform/zelbrix/zelbrix.h"

namespace {

constexpr double kResolution = 300;
constexpr scanner::ScanArea kBed{0, 0, 200, 200};

// Only the test backend, from a folder of the benchmark's own, is ever asked for a scanner.
class TestBackendOnly {
public:
    TestBackendOnly()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "sane-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()))
            folder_ = pattern;
        std::ofstream(folder_ / "dll.conf") << "test\n";
        std::ofstream(folder_ / "test.conf") << "number_of_devices 1\nresolution_min 1.0\nresolution_max 1200.0\n"
                                                "resolution_quant 1.0\nresolution 300.0\ngeometry_min 0.0\n"
                                                "geometry_max 200.0\ngeometry_quant 1.0\n"
                                                "test-picture \"Color pattern\"\n";
        setenv("SANE_CONFIG_DIR", folder_.c_str(), 1);
    }
    ~TestBackendOnly()
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

private:
    std::filesystem::path folder_;
};

const TestBackendOnly kBackend;

void BM_ScanFromTheTestBackend(benchmark::State& state)
{
    const auto mode = scanner::ScanMode(state.range(0));
    scanner::SaneSession session;
    scanner::ScannerDevice device(session, "test:0");
    if (!device.isOpen() || device.apply({mode, kResolution, 0, kBed}) != SANE_STATUS_GOOD) {
        state.SkipWithError("the test backend is not there");
        return;
    }
    for (auto _ : state) {
        scanner::ScanRun run(device.handle());
        while (run.step() == scanner::ScanState::Running) {
        }
        const TDib picture = run.takePicture();
        if (!picture.Bits) {
            state.SkipWithError("the scan failed");
            return;
        }
        deldib(picture);
    }
}
BENCHMARK(BM_ScanFromTheTestBackend)
    ->Arg(int(scanner::ScanMode::Colour))
    ->Arg(int(scanner::ScanMode::Grey))
    ->Unit(benchmark::kMillisecond);

// The picture's side alone: the same number of lines of the same size, converted and stored.
void BM_ConvertLinesIntoThePicture(benchmark::State& state)
{
    const int pixels = int(kResolution * 200 / 25.4);
    const bool colour = state.range(0) == int(scanner::ScanMode::Colour);
    const int depth = int(state.range(1));
    const int bytes = pixels * (colour ? 3 : 1) * depth / 8;
    const scanner::FrameFormat frame{colour ? scanner::FrameKind::Rgb : scanner::FrameKind::Grey,
                                     depth, pixels, pixels, bytes, bytes, true};
    std::vector<std::uint8_t> line(static_cast<std::size_t>(bytes));
    for (std::size_t i = 0; i < line.size(); ++i)
        line[i] = std::uint8_t(i * 7);
    for (auto _ : state) {
        scanner::ScanPicture picture;
        if (!picture.begin(frame)) {
            state.SkipWithError("no picture");
            return;
        }
        for (int y = 0; y < pixels; ++y)
            picture.putLine(frame, y, line.data());
        deldib(picture.finish(pixels));
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(bytes) * pixels);
}
BENCHMARK(BM_ConvertLinesIntoThePicture)
    ->Args({int(scanner::ScanMode::Colour), 8})
    ->Args({int(scanner::ScanMode::Colour), 16})
    ->Args({int(scanner::ScanMode::Grey), 8})
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
