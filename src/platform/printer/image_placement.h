#pragma once
// How a stretched picture goes onto a printer page. An enlarged direction keeps the picture's
// own resolution: the page description scales it, without smoothing. A reduced direction is
// picked down to the device pixels with the layer's nearest-pixel mapping first, since print
// renderers average pictures they reduce; this also keeps the page small. Only the part that
// falls on the page is picked.
#include <QImage>
#include <QRect>

namespace printer {

struct PlacedImage {
    QImage image; // null when nothing falls on the page
    QRect device; // where it goes, in device pixels
};

// dest is the stretch's destination, page the device's drawable area, source the picture at its
// own resolution (top row first).
PlacedImage PlaceImage(const QRect& dest, const QImage& source, const QRect& page);

} // namespace printer
