#pragma once
// Turning the lines a scanner sends into picture rows: colour into 24-bit rows (blue, green,
// red), grey into 8-bit palette indices on a grey ramp, 1-bit lineart into 1-bit rows whose index
// 0 is black. 16-bit samples (in the machine's byte order, as scanners send them) keep their high
// byte.
#include <cstdint>

#include "platform/scanner/frame_format.h"

namespace scanner {

// The picture depth a frame becomes: 24, 8 or 1 bits per pixel.
int pictureBitCount(const FrameFormat& frame);

// Writes one line, `frame.dataBytesPerLine` bytes at `line`, into the picture row `row`. A
// single-channel frame of a three-pass scan fills only its own byte of each 24-bit pixel.
void convertLine(const FrameFormat& frame, const std::uint8_t* line, std::uint8_t* row);

} // namespace scanner
