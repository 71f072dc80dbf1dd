/*
 * Each entry is c + change, clamped, so a change of 40 maps 230 to 255.
 */
#include "retouch/brightness_table.h"

#include <algorithm>

ChannelTable BrightnessTable(int change)
{
    ChannelTable table{};
    for (int c = 0; c < 256; ++c)
        table[c] = std::uint8_t(std::clamp(c + change, 0, 255));
    return table;
}
