/*
 * With percent 50, the value 0 maps to -6350 / 100 = -63, plus 127 = 64, and 255 maps to 191. With
 * percent 150 (b = 50), the value 200 maps to 255 - 27 = 228.
 */
#include "retouch/contrast_table.h"

#include <algorithm>

ChannelTable ContrastTable(int percent)
{
    percent = std::clamp(percent, 0, 200);
    ChannelTable table{};
    const int b = 200 - percent;
    for (int c = 0; c < 256; ++c)
        table[c] = std::uint8_t(percent <= 100 ? (c - 127) * percent / 100 + 127
                                : c < 128      ? c * b / 100
                                               : 255 - (255 - c) * b / 100);
    return table;
}
