#pragma once
// Writing a whole file that may replace another by its path: a saved picture, the settings
// store, a menu file. The bytes go to a file that takes the name only when complete
// (ReplacingFile), so a failed write leaves an existing file as it was.
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/files/replacing_file.h"
#include "platform/files/write_failure.h"

namespace files {

// Why not, with nothing changed, when the file cannot be written whole, when something other
// than a regular file (a folder, a FIFO, a device) stands in the target's place, or when the
// file there may not be written. The new file gets the old one's permissions, or those of a
// freshly created file.
WriteResult writeFileReplacing(const char* path, std::span<const std::uint8_t> data, Durability durability);
// The same for a text's bytes.
WriteResult writeFileReplacing(const char* path, std::string_view text, Durability durability);

} // namespace files
