#pragma once
// Writing a file that may replace another: a saved picture, the settings store. The bytes go to
// a temporary file in the target's folder, are flushed to the disk and only then renamed over
// the target, so a failed write leaves an existing file as it was and a reader never sees half
// of one.
#include <cstdint>
#include <span>
#include <string_view>

namespace files {

// False, with nothing changed, when the file cannot be written whole, when something other
// than a regular file (a folder, a FIFO, a device) stands in the target's place, or when the
// file there may not be written. The new file
// gets the old one's permissions, or those of a freshly created file.
bool writeFileReplacing(const char* path, std::span<const std::uint8_t> data);
// The same for a text's bytes.
bool writeFileReplacing(const char* path, std::string_view text);

} // namespace files
