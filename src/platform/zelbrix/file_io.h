#pragma once
// Whole-file reads and writes. A write goes to a temporary file in the target's folder that is
// renamed over the target only when complete, so a failed write leaves an existing file as it was.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace zelbrix {

// No picture the library accepts needs a larger file (pixel memory is held to 1 GiB), so a larger
// one is refused before it is read into memory.
constexpr std::int64_t kMaxFileBytes = std::int64_t(2) << 30;

// A file's bytes; the buffer is not zeroed before it is read into, since it may be large.
struct FileBytes {
    std::unique_ptr<std::uint8_t[]> data;
    std::size_t size = 0;
    std::span<const std::uint8_t> bytes() const { return {data.get(), size}; }
};

std::optional<FileBytes> readWholeFile(const char* path);
bool writeFileReplacing(const char* path, std::span<const std::uint8_t> data);

} // namespace zelbrix
