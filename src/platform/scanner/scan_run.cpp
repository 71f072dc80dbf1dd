/*
 * Drives one scan as a small state machine: a step opens a frame when none is open (beginFrame),
 * reads bytes into the line buffer one line at a time and hands each full line to ScanPicture; the
 * end of data closes the frame (endFrame). One frame, or three frames bringing red, green and blue
 * once each, make a picture, and the first frame fixes its size. Every failure passes through
 * fail, which records the reason, stops the device and leaves the state at Failed, so later steps
 * return at once.
 */
#include "platform/scanner/scan_run.h"

#include <algorithm>

#include "platform/zelbrix/zelbrix.h"

namespace scanner {

namespace {

// One bit per colour channel so channelsSeen_ records which passes of a three-pass scan arrived; 7
// means all three. Other kinds give 0.
unsigned channelBit(FrameKind kind)
{
    switch (kind) {
    case FrameKind::Red: return 1;
    case FrameKind::Green: return 2;
    case FrameKind::Blue: return 4;
    default: return 0;
    }
}

} // namespace

ScanRun::ScanRun(SANE_Handle handle) : handle_(handle) {}

ScanRun::~ScanRun()
{
    stopDevice();
    // Frees a picture that takePicture never handed out; after takePicture done_ is empty and
    // nothing is freed twice.
    deldib(done_);
}

void ScanRun::stopDevice()
{
    // deviceBusy_ makes this idempotent: a fail after cancel or after Done does not call
    // sane_cancel again.
    if (deviceBusy_)
        sane_cancel(handle_);
    deviceBusy_ = false;
}

ScanState ScanRun::fail(ScanFailure failure, SANE_Status status)
{
    // A cancel asked for wins over whatever the device answered to it.
    failure_ = cancelRequested_ ? ScanFailure::Cancelled : failure;
    deviceStatus_ = status;
    stopDevice();
    return state_ = ScanState::Failed;
}

void ScanRun::cancel()
{
    // A finished or failed scan ignores cancel; for a running one this only flags and stops the
    // device, and the next step, or the read in progress, turns it into the Cancelled failure.
    if (state_ != ScanState::Running)
        return;
    cancelRequested_ = true;
    stopDevice();
}

int ScanRun::percent() const
{
    if (state_ == ScanState::Done)
        return 100;
    // Between frames, or while a hand scanner's height is unknown, only whole frames count: one of
    // three done gives 33.
    if (frame_.lines <= 0 || !inFrame_)
        return framesDone_ * 100 / framesExpected_;
    // Three frames of 1000 lines, one done and 500 lines into the second: (1000 + 500) * 100 /
    // 3000 = 50. The products are taken in 64 bits so tall pictures cannot overflow.
    return int((std::int64_t(framesDone_) * frame_.lines + line_) * 100 / (std::int64_t(framesExpected_) * frame_.lines));
}

TDib ScanRun::takePicture()
{
    // Ownership moves to the caller; clearing done_ keeps the destructor from freeing it.
    const TDib picture = done_;
    done_ = TDib{};
    return picture;
}

ScanState ScanRun::beginFrame()
{
    // Marked busy before sane_start so that even a failed start is followed by sane_cancel.
    deviceBusy_ = true;
    SANE_Status status = sane_start(handle_);
    if (status != SANE_STATUS_GOOD)
        return fail(status == SANE_STATUS_CANCELLED ? ScanFailure::Cancelled : ScanFailure::Device, status);
    SANE_Parameters parameters{};
    status = sane_get_parameters(handle_, &parameters);
    if (status != SANE_STATUS_GOOD)
        return fail(ScanFailure::Device, status);
    const std::optional<FrameFormat> frame = checkFrame(parameters);
    if (!frame)
        return fail(ScanFailure::Format);
    const unsigned channel = channelBit(frame->kind);
    // The first frame decides the picture size and how many frames to expect.
    if (framesDone_ == 0) {
        // A three-pass scan must know its height: its later frames fill the rows of the first.
        if (channel != 0 && frame->lines < 0)
            return fail(ScanFailure::Format);
        if (!picture_.begin(*frame))
            return fail(ScanFailure::TooLarge);
        first_ = *frame;
        framesExpected_ = channel != 0 ? 3 : 1;
    } else if (!continuesThreePass(first_, *frame) || (channelsSeen_ & channel) != 0) {
        return fail(ScanFailure::Format);
    }
    channelsSeen_ |= channel;
    frame_ = *frame;
    // One zeroed line of room; the line counters restart because each pass fills the rows from the
    // top.
    lineBuffer_.assign(std::size_t(frame_.bytesPerLine), 0);
    line_ = 0;
    filled_ = 0;
    inFrame_ = true;
    return state_;
}

ScanState ScanRun::endFrame()
{
    // Complete means no partial line is pending and, for a known height, exactly that many lines
    // arrived; a hand scanner needs at least one.
    const bool complete = filled_ == 0 && (frame_.lines < 0 ? line_ > 0 : line_ == frame_.lines);
    if (!complete)
        return fail(ScanFailure::Incomplete);
    inFrame_ = false;
    ++framesDone_;
    if (!frame_.lastFrame) {
        // Only the channels of a three-pass scan come in more than one frame.
        if (channelBit(frame_.kind) == 0 || framesDone_ >= 3)
            return fail(ScanFailure::Format);
        return state_;
    }
    // The last frame of a three-pass scan arrived but a channel is missing.
    if (channelBit(frame_.kind) != 0 && channelsSeen_ != 7)
        return fail(ScanFailure::Incomplete);
    // line_ is the row count of this frame, which for a hand scanner is the height gathered.
    done_ = picture_.finish(line_);
    if (!done_.Bits)
        return fail(ScanFailure::TooLarge);
    stopDevice();
    return state_ = ScanState::Done;
}

ScanState ScanRun::step(std::int32_t budget)
{
    if (state_ != ScanState::Running)
        return state_;
    if (cancelRequested_)
        return fail(ScanFailure::Cancelled);
    // beginFrame returns state_, which stays Running when the frame opened.
    if (!inFrame_ && beginFrame() != ScanState::Running)
        return state_;
    while (budget > 0) {
        // A line at a time, so no read can run past the line buffer; once every announced line
        // is in, a whole line's room is offered and anything but the end of data is too much.
        const bool allIn = frame_.lines >= 0 && line_ == frame_.lines;
        const SANE_Int room = allIn ? frame_.bytesPerLine : frame_.bytesPerLine - filled_;
        // bytesPerLine 3000, filled_ 1000, budget 1500: room 2000, wanted 1500, so no read crosses
        // the line end or the step's budget.
        const SANE_Int wanted = allIn ? room : std::min<SANE_Int>(room, budget);
        SANE_Int length = 0;
        const SANE_Status status = sane_read(handle_, lineBuffer_.data() + (allIn ? 0 : filled_), wanted, &length);
        if (cancelRequested_)
            return fail(ScanFailure::Cancelled);
        if (status == SANE_STATUS_EOF)
            return endFrame();
        if (status != SANE_STATUS_GOOD)
            return fail(status == SANE_STATUS_CANCELLED ? ScanFailure::Cancelled : ScanFailure::Device, status);
        // More than asked for, or any data after the last announced line, breaks the announced
        // format.
        if (length < 0 || length > wanted || (allIn && length > 0))
            return fail(ScanFailure::Format);
        if (length == 0)
            return state_; // nothing yet: let the caller's window breathe and come back
        filled_ += length;
        budget -= length;
        // A full line is converted and the counters advance; a partial line waits in the buffer
        // for the next step.
        if (filled_ == frame_.bytesPerLine) {
            if (!picture_.putLine(frame_, line_, lineBuffer_.data()))
                return fail(ScanFailure::TooLarge);
            ++line_;
            filled_ = 0;
        }
    }
    return state_;
}

} // namespace scanner
