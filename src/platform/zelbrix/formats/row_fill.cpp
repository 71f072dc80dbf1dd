#include "platform/zelbrix/formats/row_fill.h"

#include <algorithm>
#include <cstring>

namespace zelbrix {

void fillPattern(std::uint8_t* row, int x, int count, int bitCount, std::uint8_t pattern)
{
    if (count <= 0)
        return;
    // Bit places in the row, the highest bit of a byte first, as the pixels are stored.
    const std::int64_t begin = std::int64_t(x) * bitCount, end = begin + std::int64_t(count) * bitCount;
    std::uint8_t* first = row + begin / 8;
    std::uint8_t* last = row + (end - 1) / 8;
    const auto head = std::uint8_t(0xFF >> (begin % 8));
    const auto tail = std::uint8_t(0xFF << (7 - (end - 1) % 8));
    const auto blend = [pattern](std::uint8_t& byte, std::uint8_t mask) {
        byte = std::uint8_t((byte & ~mask) | (pattern & mask));
    };
    if (first == last) {
        blend(*first, head & tail);
        return;
    }
    blend(*first, head);
    std::memset(first + 1, pattern, std::size_t(last - first - 1));
    blend(*last, tail);
}

void fillRow(std::uint8_t* row, int x, int count, int bitCount, std::uint32_t value)
{
    if (count <= 0)
        return;
    switch (bitCount) {
    case 1: fillPattern(row, x, count, 1, (value & 1) ? 0xFF : 0x00); break;
    case 4: fillPattern(row, x, count, 4, std::uint8_t((value & 0x0F) * 0x11)); break;
    case 8: std::memset(row + x, int(value & 0xFF), std::size_t(count)); break;
    case 24: {
        // One pixel, then copies of what is filled so far: the copies double until the run is full.
        std::uint8_t* p = row + std::size_t(x) * 3;
        p[0] = std::uint8_t(value);
        p[1] = std::uint8_t(value >> 8);
        p[2] = std::uint8_t(value >> 16);
        const std::size_t total = std::size_t(count) * 3;
        for (std::size_t done = 3; done < total;) {
            const std::size_t n = std::min(done, total - done);
            std::memcpy(p + done, p, n);
            done += n;
        }
        break;
    }
    default: break;
    }
}

} // namespace zelbrix
