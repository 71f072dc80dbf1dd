/*
 * Linear search of a palette for the colour nearest to (r, g, b), stopping early at an exact
 * match.
 */
#include "platform/gdi/nearest_palette.h"

namespace gdi {

int nearestPaletteIndex(const PALETTEENTRY* entries, int count, int r, int g, int b)
{
    int best = 0;
    // Starts above any reachable distance: 3 * 255 * 255 is 195075, so the first entry always
    // beats it.
    int bestDistance = 3 * 256 * 256;
    for (int i = 0; i < count; ++i) {
        const int dr = entries[i].peRed - r;
        const int dg = entries[i].peGreen - g;
        const int db = entries[i].peBlue - b;
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
            if (distance == 0)
                break;
        }
    }
    return best;
}

} // namespace gdi
