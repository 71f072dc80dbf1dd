/*
 * Shared fixture for scanner tests. ScannerTest records the live picture count at set-up and
 * expects it unchanged at tear-down, so every test must free each picture it takes. Scan runs one
 * whole scan in the program's order: session, device, apply, then a ScanRun stepped to its end. It
 * returns everything in a ScanResult whose picture the caller frees with deldib.
 */
#pragma once
// Scans through SANE's test backend with the configuration of the test program's own folder.
#include <gtest/gtest.h>

#include <vector>
#include <string>

#include "platform/scanner/scan_run.h"
#include "platform/scanner/scanner_device.h"
#include "platform/zelbrix/dib_store.h"
#include "support/sane_test_config.h"

// Read size and depth from the picture's bitmap header, so the picture must have a BitmapInfo.
inline int Width(const TDib& dib) { return dib.BitmapInfo->bmiHeader.biWidth; }
inline int Height(const TDib& dib) { return dib.BitmapInfo->bmiHeader.biHeight; }
inline int BitCount(const TDib& dib) { return dib.BitmapInfo->bmiHeader.biBitCount; }

struct ScanResult {
    SANE_Status applied = SANE_STATUS_GOOD;
    // The defaults describe a scan that never ran: Failed with no failure reason. They are
    // returned as they are when the device does not open.
    scanner::ScanState state = scanner::ScanState::Failed;
    scanner::ScanFailure failure = scanner::ScanFailure::None;
    SANE_Status status = SANE_STATUS_GOOD;
    TDib picture{};
};

class ScannerTest : public ::testing::Test {
protected:
    void SetUp() override { livePictures = zelbrix::LivePictureCount(); }
    void TearDown() override { EXPECT_EQ(zelbrix::LivePictureCount(), livePictures) << "a scan left a picture behind"; }

    static void Configure(const std::vector<std::string>& lines) { testsupport::TestSane().Configure(lines); }

    // One whole scan with `settings`, step by step as the program runs it.
    static ScanResult Scan(const scanner::ScanSettings& settings, const std::string& device = "test:0")
    {
        ScanResult result;
        scanner::SaneSession session;
        scanner::ScannerDevice scanner(session, device);
        EXPECT_TRUE(scanner.isOpen());
        // The EXPECT records the failure, and the early return hands back the defaults with an
        // empty picture.
        if (!scanner.isOpen())
            return result;
        result.applied = scanner.apply(settings);
        scanner::ScanRun run(scanner.handle());
        while (run.step() == scanner::ScanState::Running) {
        }
        result.state = run.state();
        result.failure = run.failure();
        result.status = run.deviceStatus();
        result.picture = run.takePicture();
        return result;
    }

    int livePictures = 0;
};
