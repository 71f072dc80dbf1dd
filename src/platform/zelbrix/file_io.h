#pragma once
// Whole-file reads and writes. A write goes to a temporary file in the target's folder that is
// renamed over the target only when complete, so a failed write leaves an existing file as it was.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace zelbrix {

std::optional<std::vector<std::uint8_t>> readWholeFile(const char* path);
bool writeFileReplacing(const char* path, std::span<const std::uint8_t> data);

} // namespace zelbrix
