// The run-time rounding: Round takes halves to the even neighbour, Trunc cuts toward zero, both
// on the extended-precision value, so values past double's 53 bits keep their fraction.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/rtl/rounding.h"

namespace {

constexpr long double kTwo53 = 9007199254740992.0L; // 2^53: above it double cannot hold a half

struct RoundCase {
    long double value;
    std::int64_t round;
    std::int64_t trunc;
};

const RoundCase kCases[] = {
    {0.0L, 0, 0},
    {0.5L, 0, 0},
    {1.5L, 2, 1},
    {2.5L, 2, 2},
    {3.5L, 4, 3},
    {2.4999999L, 2, 2},
    {2.5000001L, 3, 2},
    {-0.5L, 0, 0},
    {-1.5L, -2, -1},
    {-2.5L, -2, -2},
    {-2.7L, -3, -2},
    {kTwo53 + 0.5L, 9007199254740992, 9007199254740992},
    {kTwo53 + 1.5L, 9007199254740994, 9007199254740993},
    {kTwo53 + 2.5L, 9007199254740994, 9007199254740994},
    {-(kTwo53 + 1.5L), -9007199254740994, -9007199254740993},
    {2147483647.5L, 2147483648, 2147483647},
};

TEST(RunTimeRounding, HalvesToEvenAndTruncationTowardZero)
{
    for (const RoundCase& c : kCases) {
        SCOPED_TRACE(testing::Message() << static_cast<double>(c.value));
        EXPECT_EQ(rtl::Round(c.value), c.round);
        EXPECT_EQ(rtl::Trunc(c.value), c.trunc);
    }
}

} // namespace
