#include "mainwindow/preview_fit.h"

#include <cstdint>

QSize PreviewFit(int boxWidth, int boxHeight, int pictureWidth, int pictureHeight)
{
    const std::int32_t w = boxWidth;
    const std::int32_t h = boxHeight;
    const std::int32_t t = w * pictureHeight / pictureWidth;
    if (h < t)
        return QSize(h * pictureWidth / pictureHeight, h);
    return QSize(w, t);
}
