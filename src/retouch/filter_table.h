#pragma once
// The 14 named 5 x 5 convolution filters of the retouch tab, in the order of its filter list.
#include <array>
#include <cstdint>

struct TFilterEntry {
    std::int32_t Divisor;          // the weighted sum is divided by it, truncating; at least 1
    std::int32_t Bias;             // added after the division
    std::int32_t Kernel[5][5];     // row 0 is the top row of the window, column 0 its left
    char Comment[257];             // empty, never read
    char FilterName[257];          // shown in the filter list
};

inline constexpr int FilterCount = 14;

extern const std::array<TFilterEntry, FilterCount> FilterTable;
