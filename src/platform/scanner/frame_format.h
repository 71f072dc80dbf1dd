#pragma once
// What a scanner announces for a frame, checked before anything is allocated: the kind of
// samples, the line length in pixels and in bytes, and the number of lines (unknown for hand
// scanners until the data ends).
#include <sane/sane.h>

#include <cstdint>
#include <optional>

namespace scanner {

// How one frame's samples land in the picture.
enum class FrameKind {
    Rgb,   // interleaved red, green, blue
    Grey,  // one sample per pixel
    Red,   // one channel of a three-pass colour scan
    Green,
    Blue,
};

struct FrameFormat {
    FrameKind kind;
    int depth;                   // 1, 8 or 16 bits per sample
    std::int32_t width;          // pixels per line
    std::int32_t lines;          // -1 while unknown
    std::int32_t bytesPerLine;   // as sent, possibly padded
    std::int32_t dataBytesPerLine; // the bytes that hold the line's samples
    bool lastFrame;
};

// The longest line a device may send, padding included: more than any accepted width needs.
constexpr std::int32_t kMaxLineBytes = 1 << 20;

// nullopt for a frame the program cannot take in: an unknown frame type, a depth other than 1, 8
// or 16 (1 only for grey), a width or known height below 1 or past the picture library's axis
// limit, or a line length in bytes that is shorter than its samples or longer than kMaxLineBytes.
std::optional<FrameFormat> checkFrame(const SANE_Parameters& parameters);

// True when `next` can follow `first` in a three-pass scan: another single channel of the same
// size and depth.
bool continuesThreePass(const FrameFormat& first, const FrameFormat& next);

} // namespace scanner
