#pragma once
// Reading a file from outside whole, or its start: pictures, the installer's list, the settings
// store. Only a regular file is read, and only up to a size the caller names, so that a FIFO, a
// device or a link to one can neither block the program nor feed it without end.
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace files {

// A file's bytes; the buffer is not zeroed before it is read into, since it may be large.
struct FileBytes {
    std::unique_ptr<std::uint8_t[]> data;
    std::size_t size = 0;
    std::span<const std::uint8_t> bytes() const { return {data.get(), size}; }
    // The same bytes as characters, for the files that hold text.
    std::string_view text() const { return {reinterpret_cast<const char*>(data.get()), size}; }
};

enum class ReadStatus {
    Read,    // the file's bytes, as far as it went while it was read
    Missing, // nothing by that name
    Refused, // something is there but was not read: no regular file, larger than the cap (for a
             // whole file), no access, or a failed read
};

struct ReadResult {
    ReadStatus status = ReadStatus::Missing;
    FileBytes file; // empty unless Read
};

ReadResult readWholeFile(const char* path, std::int64_t maxBytes);
// The first `maxBytes` bytes of a larger file, and the whole of one no larger.
ReadResult readFileStart(const char* path, std::int64_t maxBytes);

} // namespace files
