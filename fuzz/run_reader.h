#pragma once
// The decode target of the format fuzzers: the one loading uses. The fuzz build refuses large
// pictures in it (MURVELLO_FUZZ_MAX_PIXELS), so runs stay fast.
#include <cstdint>
#include <span>

#include "platform/zelbrix/dib_builder.h"

namespace fuzzing {

// Runs one reader on the bytes; whatever they are, no crash, no leak, no read outside them.
inline int run(zelbrix::ReadFn read, const std::uint8_t* data, std::size_t size)
{
    zelbrix::DibBuilder target(nullptr);
    read(std::span<const std::uint8_t>(data, size), target);
    return 0;
}

} // namespace fuzzing
