#pragma once
// The run-time library's rounding: Round takes the nearest integer with halves to the even
// neighbour, Trunc cuts toward zero. Both work on the 80-bit intermediate (long double), since the
// layout and scaling arithmetic forms its products and quotients in extended precision.
#include <cmath>
#include <cstdint>

namespace rtl {

inline std::int64_t Round(long double v)
{
    long double r = std::nearbyintl(v); // the default rounding mode is to nearest, ties to even
    return static_cast<std::int64_t>(r);
}

inline std::int64_t Trunc(long double v)
{
    return static_cast<std::int64_t>(std::truncl(v));
}

} // namespace rtl
