#include "mainwindow/preview_fit.h"

#include <cstdint>

QSize PreviewFit(int boxWidth, int boxHeight, int pictureWidth, int pictureHeight)
{
    // Products in 64 bits: a zoomed box times a tall picture passes 32 bits; the quotients are
    // those of the 32-bit arithmetic wherever that does not overflow.
    const std::int64_t w = boxWidth;
    const std::int64_t h = boxHeight;
    const std::int64_t t = w * pictureHeight / pictureWidth;
    if (h < t)
        return QSize(int(h * pictureWidth / pictureHeight), int(h));
    return QSize(int(w), int(t));
}
