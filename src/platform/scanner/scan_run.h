#pragma once
// One scan of an opened device, read in steps so that the caller can keep its window alive in
// between (the program scans on the user-interface thread and lets the event loop run after each
// step). Every read is bounded by the line being filled; the picture is handed out only when each
// frame arrived complete, and anything else ends the scan with a reason.
#include <sane/sane.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/scanner/frame_format.h"
#include "platform/scanner/scan_picture.h"
#include "platform/zelbrix/tdib.h"

namespace scanner {

enum class ScanState { Running, Done, Failed };

enum class ScanFailure {
    None,
    Cancelled,   // cancel() was called, or the device gave up on its own
    Device,      // the device reported an error: deviceStatus() tells which
    Format,      // frames the program cannot take in, or data that does not fit what was announced
    TooLarge,    // a picture past the picture library's limits, or no memory for it
    Incomplete,  // the data ended before the picture was complete
};

// Bytes read in one step at most.
constexpr std::int32_t kStepBytes = 64 * 1024;

class ScanRun {
public:
    explicit ScanRun(SANE_Handle handle);
    ~ScanRun();
    ScanRun(const ScanRun&) = delete;
    ScanRun& operator=(const ScanRun&) = delete;

    // Starts the scan or its next frame when needed and reads up to `budget` bytes.
    ScanState step(std::int32_t budget = kStepBytes);
    // Asks the device to stop; the next step ends the scan as cancelled.
    void cancel();

    ScanState state() const { return state_; }
    ScanFailure failure() const { return failure_; }
    SANE_Status deviceStatus() const { return deviceStatus_; }
    // The share of the picture read so far, 0 to 100 (0 while a hand scanner's height is unknown).
    int percent() const;
    // The scanned picture once the scan is done; the caller owns it. Null Bits otherwise.
    TDib takePicture();

private:
    ScanState fail(ScanFailure failure, SANE_Status status = SANE_STATUS_GOOD);
    ScanState beginFrame();
    ScanState endFrame();
    void stopDevice();

    SANE_Handle handle_;
    ScanState state_ = ScanState::Running;
    ScanFailure failure_ = ScanFailure::None;
    SANE_Status deviceStatus_ = SANE_STATUS_GOOD;
    bool cancelRequested_ = false;
    bool deviceBusy_ = false; // between sane_start and sane_cancel
    bool inFrame_ = false;
    int framesDone_ = 0;
    int framesExpected_ = 1;
    unsigned channelsSeen_ = 0;
    FrameFormat first_{};
    FrameFormat frame_{};
    std::int32_t line_ = 0;
    std::int32_t filled_ = 0;
    std::vector<std::uint8_t> lineBuffer_;
    ScanPicture picture_;
    TDib done_{};
};

} // namespace scanner
