/*
 * Converts one scanner line into one picture row, choosing the layout by frame kind and depth.
 * pictureBitCount gives the depth the picture's rows must have, and convertLine fills one of them;
 * a single channel writes only its own byte of each pixel, so the three channel frames of a
 * three-pass scan can share the same rows.
 */
#include "platform/scanner/frame_rows.h"

#include <cstring>

namespace scanner {

namespace {

inline std::uint8_t sample16(const std::uint8_t* line, std::int64_t index)
{
    std::uint16_t value;
    std::memcpy(&value, line + index * 2, sizeof value);
    // The high byte of a sample read in the machine's byte order: 0x12AB becomes 0x12.
    return std::uint8_t(value >> 8);
}

// Byte offset of a channel in a stored 24-bit pixel.
int channelOffset(FrameKind kind)
{
    switch (kind) {
    // Stored pixels run blue, green, red, so red is byte 2 and blue byte 0.
    case FrameKind::Red: return 2;
    case FrameKind::Green: return 1;
    default: return 0;
    }
}

} // namespace

int pictureBitCount(const FrameFormat& frame)
{
    if (frame.kind != FrameKind::Grey)
        return 24;
    return frame.depth == 1 ? 1 : 8;
}

void convertLine(const FrameFormat& frame, const std::uint8_t* line, std::uint8_t* row)
{
    const std::int64_t width = frame.width;
    switch (frame.kind) {
    case FrameKind::Rgb:
        for (std::int64_t x = 0; x < width; ++x) {
            std::uint8_t* out = row + 3 * x;
            if (frame.depth == 8) {
                // The scanner sends red, green, blue and the row holds blue, green, red, so the
                // three bytes are reversed.
                out[0] = line[3 * x + 2];
                out[1] = line[3 * x + 1];
                out[2] = line[3 * x];
            } else {
                out[0] = sample16(line, 3 * x + 2);
                out[1] = sample16(line, 3 * x + 1);
                out[2] = sample16(line, 3 * x);
            }
        }
        break;
    case FrameKind::Grey:
        if (frame.depth == 8) {
            std::memcpy(row, line, std::size_t(width));
        } else if (frame.depth == 16) {
            for (std::int64_t x = 0; x < width; ++x)
                row[x] = sample16(line, x);
        } else {
            // A set bit is black in a scan and white in the picture's black-and-white palette;
            // the bits past the last pixel stay clear.
            const std::int64_t bytes = (width + 7) / 8;
            for (std::int64_t i = 0; i < bytes; ++i)
                row[i] = std::uint8_t(~line[i]);
            // With a width of 10, the last byte keeps only its top 2 bits: 0xFF << 6 narrows to
            // 0xC0 and clears the 6 padding bits that the inversion set.
            if (const int rest = int(width % 8))
                row[bytes - 1] &= std::uint8_t(0xFF << (8 - rest));
        }
        break;
    case FrameKind::Red:
    case FrameKind::Green:
    case FrameKind::Blue: {
        std::uint8_t* out = row + channelOffset(frame.kind);
        for (std::int64_t x = 0; x < width; ++x)
            out[3 * x] = frame.depth == 8 ? line[x] : sample16(line, x);
        break;
    }
    }
}

} // namespace scanner
