#pragma once
// Turning the bytes of a picture file into a picture: the format is recognised by content, else
// by the name's extension. Loading files and the fuzz targets share it.
#include <span>
#include <string>

#include "platform/zelbrix/codec.h"

namespace zelbrix {

// Fills `out` (Bits null on failure, nothing left allocated) and returns whether it succeeded.
bool decodeFile(std::span<const std::uint8_t> file, const std::string& name, TDib& out,
                const Progress& progress);

} // namespace zelbrix
