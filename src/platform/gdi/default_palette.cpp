/*
 * Serves the default palette entries from one function-local static vector. The vector is built on
 * the first call and returned by reference, so every caller shares the same sixteen entries.
 */
#include "platform/gdi/default_palette.h"

namespace gdi {

const std::vector<PALETTEENTRY>& defaultPaletteEntries()
{
    static const std::vector<PALETTEENTRY> entries = {
        {0, 0, 0, 0},       {128, 0, 0, 0},   {0, 128, 0, 0},   {128, 128, 0, 0},
        {0, 0, 128, 0},     {128, 0, 128, 0}, {0, 128, 128, 0}, {192, 192, 192, 0},
        {128, 128, 128, 0}, {255, 0, 0, 0},   {0, 255, 0, 0},   {255, 255, 0, 0},
        {0, 0, 255, 0},     {255, 0, 255, 0}, {0, 255, 255, 0}, {255, 255, 255, 0},
    };
    return entries;
}

} // namespace gdi
