/*
 * Checks the parameters a scanner announces for a frame and turns them into a FrameFormat, and
 * tells whether one frame can follow another in a three-pass colour scan. checkFrame runs before
 * anything is sized by these values, so the width, line count and line lengths it returns stay
 * within the stated limits.
 */
#include "platform/scanner/frame_format.h"

#include "platform/zelbrix/codec.h"

namespace scanner {

namespace {

std::optional<FrameKind> kindOf(SANE_Frame frame)
{
    switch (frame) {
    case SANE_FRAME_RGB: return FrameKind::Rgb;
    case SANE_FRAME_GRAY: return FrameKind::Grey;
    case SANE_FRAME_RED: return FrameKind::Red;
    case SANE_FRAME_GREEN: return FrameKind::Green;
    case SANE_FRAME_BLUE: return FrameKind::Blue;
    default: return std::nullopt;
    }
}

} // namespace

std::optional<FrameFormat> checkFrame(const SANE_Parameters& p)
{
    const std::optional<FrameKind> kind = kindOf(p.format);
    if (!kind)
        return std::nullopt;
    if (p.depth != 8 && p.depth != 16 && !(p.depth == 1 && *kind == FrameKind::Grey))
        return std::nullopt;
    if (p.pixels_per_line < 1 || p.pixels_per_line > zelbrix::kMaxAxis)
        return std::nullopt;
    // -1 is the one value below 1 let through, for a hand scanner whose height is known only when
    // its data ends.
    if (p.lines != -1 && (p.lines < 1 || p.lines > zelbrix::kMaxAxis))
        return std::nullopt;
    // Widened to 64 bits: the width is capped, but the product is checked, not assumed.
    const std::int64_t samples = std::int64_t(p.pixels_per_line) * (*kind == FrameKind::Rgb ? 3 : 1);
    // Samples times depth, rounded up to whole bytes: 1000 grey pixels at 1 bit need 125 bytes,
    // and 1000 RGB pixels at 16 bits need 6000.
    const std::int64_t dataBytes = (samples * p.depth + 7) / 8;
    if (p.bytes_per_line < dataBytes || p.bytes_per_line > kMaxLineBytes)
        return std::nullopt;
    return FrameFormat{*kind, p.depth, p.pixels_per_line, p.lines, p.bytes_per_line,
                       std::int32_t(dataBytes), p.last_frame != SANE_FALSE};
}

bool continuesThreePass(const FrameFormat& first, const FrameFormat& next)
{
    const auto single = [](FrameKind k) { return k == FrameKind::Red || k == FrameKind::Green || k == FrameKind::Blue; };
    return single(first.kind) && single(next.kind) && first.depth == next.depth && first.width == next.width &&
           first.lines == next.lines && first.bytesPerLine == next.bytesPerLine;
}

} // namespace scanner
