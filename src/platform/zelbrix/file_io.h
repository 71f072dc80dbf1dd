#pragma once
// Whole-file reads and writes. A write goes to a temporary file in the target's folder that is
// renamed over the target only when complete, so a failed write leaves an existing file as it was.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace zelbrix {

// No picture the library accepts needs a larger file (pixel memory is held to 1 GiB), so a larger
// one is refused before it is read into memory.
constexpr std::int64_t kMaxFileBytes = std::int64_t(2) << 30;

std::optional<std::vector<std::uint8_t>> readWholeFile(const char* path);
bool writeFileReplacing(const char* path, std::span<const std::uint8_t> data);

} // namespace zelbrix
