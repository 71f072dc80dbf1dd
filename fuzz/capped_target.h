#pragma once
// The decode target of the format fuzzers: the library's own, refusing pictures of more than
// four million pixels once the reader has read the header, so runs stay fast.
#include <cstdint>
#include <span>

#include "platform/zelbrix/dib_builder.h"

namespace fuzzing {

class CappedTarget : public zelbrix::DibBuilder {
public:
    CappedTarget() : DibBuilder(nullptr) {}
    bool create(int width, int height, int bitCount, const gdi::RGBQUAD* palette, int count) override
    {
        return std::int64_t(width) * height <= (1 << 22) && DibBuilder::create(width, height, bitCount, palette, count);
    }
};

// Runs one reader on the bytes; whatever they are, no crash, no leak, no read outside them.
inline int run(zelbrix::ReadFn read, const std::uint8_t* data, std::size_t size)
{
    CappedTarget target;
    read(std::span<const std::uint8_t>(data, size), target);
    return 0;
}

} // namespace fuzzing
