#pragma once
// The pixels of a device line from (x1, y1) up to, not including, (x2, y2), by Bresenham's walk:
// one pixel per step along the longer axis, so horizontal, vertical and 45-degree lines are
// exact. Calls visit(x, y, step) for step = 0, 1, ...; returns the number of pixels.
#include <cstdlib>

namespace gdi {

template <typename Visit>
int walkLine(int x1, int y1, int x2, int y2, Visit&& visit)
{
    const int dx = std::abs(x2 - x1);
    const int dy = std::abs(y2 - y1);
    const int sx = x2 >= x1 ? 1 : -1;
    const int sy = y2 >= y1 ? 1 : -1;
    const int steps = dx > dy ? dx : dy;
    int x = x1;
    int y = y1;
    if (dx >= dy) {
        int error = 2 * dy - dx;
        for (int i = 0; i < steps; ++i) {
            visit(x, y, i);
            if (error > 0) {
                y += sy;
                error -= 2 * dx;
            }
            error += 2 * dy;
            x += sx;
        }
    } else {
        int error = 2 * dx - dy;
        for (int i = 0; i < steps; ++i) {
            visit(x, y, i);
            if (error > 0) {
                x += sx;
                error -= 2 * dy;
            }
            error += 2 * dx;
            y += sy;
        }
    }
    return steps;
}

} // namespace gdi
