#pragma once
// Turning the bytes of a picture file into a picture: the format is recognised by content, else
// by the name's extension. Loading files and the fuzz targets share it.
#include <cstdint>
#include <span>
#include <string>

#include "platform/zelbrix/codec.h"

namespace zelbrix {

// No picture the library accepts needs a larger file (pixel memory is held to 1 GiB), so a larger
// one is refused before it is read into memory.
constexpr std::int64_t kMaxFileBytes = std::int64_t(2) << 30;

// Fills `out` (Bits null on failure, nothing left allocated) and returns whether it succeeded.
bool decodeFile(std::span<const std::uint8_t> file, const std::string& name, TDib& out,
                const Progress& progress);

} // namespace zelbrix
