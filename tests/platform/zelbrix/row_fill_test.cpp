// Runs of one value set in stored rows, against a naive reference that sets each pixel's bits one
// by one: the bytes at a run's edges keep their other pixels, nothing past the run changes.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "platform/zelbrix/formats/row_fill.h"

namespace {

using Row = std::vector<std::uint8_t>;

// Pixel x of a row takes `value`, bit by bit, the first pixel in the highest bits of a byte;
// 24-bit pixels are three bytes, blue first.
void setNaive(Row& row, int x, int bits, std::uint32_t value)
{
    if (bits == 24) {
        for (int c = 0; c < 3; ++c)
            row[std::size_t(3 * x + c)] = std::uint8_t(value >> (8 * c));
        return;
    }
    for (int b = 0; b < bits; ++b) {
        const std::int64_t place = std::int64_t(x) * bits + b;
        const auto mask = std::uint8_t(0x80 >> (place % 8));
        std::uint8_t& byte = row[std::size_t(place / 8)];
        byte = ((value >> (bits - 1 - b)) & 1) ? byte | mask : byte & ~mask;
    }
}

// A row of random bytes with room after the run's last byte, so that a write past it shows.
Row randomRow(int bits, int width, unsigned seed)
{
    Row row(std::size_t((std::int64_t(width) * bits + 7) / 8 + 8));
    std::mt19937 rng(seed);
    for (auto& b : row)
        b = std::uint8_t(rng());
    return row;
}

struct FillCase {
    const char* name;
    int bits, x, count;
    std::uint32_t value;
};

TEST(RowFill, RunsMatchThePixelByPixelReference)
{
    const int width = 61; // not a whole number of bytes at 1 and 4 bits
    const FillCase runs[] = {
        {"1 bit, one pixel mid-byte", 1, 5, 1, 1},
        {"1 bit, one pixel at a byte's first bit", 1, 8, 1, 0},
        {"1 bit, one pixel at a byte's last bit", 1, 15, 1, 1},
        {"1 bit, inside one byte", 1, 2, 5, 0},
        {"1 bit, mid-byte to mid-byte over whole bytes", 1, 3, 30, 1},
        {"1 bit, mid-byte to mid-byte in neighbouring bytes", 1, 6, 4, 0},
        {"1 bit, from a byte start to mid-byte", 1, 8, 13, 0},
        {"1 bit, from mid-byte to a byte end", 1, 3, 13, 1},
        {"1 bit, whole bytes", 1, 16, 24, 1},
        {"1 bit, the whole row", 1, 0, width, 1},
        {"1 bit, the whole row cleared", 1, 0, width, 0},
        {"1 bit, the row's last pixel", 1, width - 1, 1, 1},
        {"4 bits, one even pixel", 4, 4, 1, 0xA},
        {"4 bits, one odd pixel", 4, 7, 1, 0x5},
        {"4 bits, odd to even", 4, 3, 2, 0xC},
        {"4 bits, odd to odd", 4, 1, 9, 0x3},
        {"4 bits, even to even", 4, 2, 9, 0xF},
        {"4 bits, even to odd", 4, 6, 10, 0x0},
        {"4 bits, the whole row", 4, 0, width, 0x9},
        {"4 bits, the row's last pixel", 4, width - 1, 1, 0x6},
        {"4 bits, only the low nibble counts", 4, 3, 5, 0xF2},
        {"8 bits, a run", 8, 3, 40, 0xC7},
        {"8 bits, the whole row", 8, 0, width, 0x01},
        {"24 bits, one pixel", 24, 9, 1, 0x123456},
        {"24 bits, a run", 24, 5, 37, 0xA0B0C0},
        {"24 bits, the whole row", 24, 0, width, 0xFFFFFF},
        {"nothing for an empty run", 4, 3, 0, 0x7},
        {"nothing for a negative run", 1, 3, -4, 1},
    };
    unsigned seed = 1;
    for (const FillCase& r : runs) {
        SCOPED_TRACE(r.name);
        Row got = randomRow(r.bits, width, seed++);
        Row expected = got;
        for (int i = 0; i < r.count; ++i)
            setNaive(expected, r.x + i, r.bits, r.bits == 24 ? r.value : r.value & ((1u << r.bits) - 1));
        zelbrix::fillRow(got.data(), r.x, r.count, r.bits, r.value);
        EXPECT_EQ(got, expected);
    }
}

// Two indices that alternate along the run: the pattern byte gives each pixel the nibble of its
// own place in a byte, wherever the run starts.
TEST(RowFill, PatternGivesEachPixelTheBitsOfItsPlace)
{
    const FillCase runs[] = {
        {"from an even pixel", 4, 2, 7, 0x3C},
        {"from an odd pixel", 4, 5, 6, 0x3C},
        {"one odd pixel", 4, 9, 1, 0x3C},
        {"1 bit, mid-byte to mid-byte", 1, 3, 14, 0xA5},
    };
    unsigned seed = 100;
    for (const FillCase& r : runs) {
        SCOPED_TRACE(r.name);
        Row got = randomRow(r.bits, 40, seed++);
        Row expected = got;
        const int perByte = 8 / r.bits;
        for (int i = 0; i < r.count; ++i) {
            const int x = r.x + i, shift = (perByte - 1 - x % perByte) * r.bits;
            setNaive(expected, x, r.bits, (r.value >> shift) & ((1u << r.bits) - 1));
        }
        zelbrix::fillPattern(got.data(), r.x, r.count, r.bits, std::uint8_t(r.value));
        EXPECT_EQ(got, expected);
    }
}

} // namespace
