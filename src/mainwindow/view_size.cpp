/*
 * Scales a client size by the zoom in long double; for example, zoom 1.5 times 101 gives 151.5,
 * which rounds to 152.
 */
#include "mainwindow/view_size.h"

#include "platform/rtl/rounding.h"

QSize ZoomedViewSize(double zoom, int clientWidth, int clientHeight)
{
    return QSize(static_cast<int>(rtl::Round(static_cast<long double>(zoom) * clientWidth)),
                 static_cast<int>(rtl::Round(static_cast<long double>(zoom) * clientHeight)));
}
