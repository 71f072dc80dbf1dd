#pragma once
// How a stretched picture goes onto a printer page. An enlarged direction keeps the picture's
// own resolution: the page description scales it, without smoothing. A reduced direction is
// picked down to the device pixels with the layer's nearest-pixel mapping first, since print
// renderers average pictures they reduce; this also keeps the page small. Only the part that
// falls on the page is picked.
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRectF>

namespace printer {

struct PlacedImage {
    QImage image;   // null when nothing falls on the page
    QRectF device;  // where it goes, in device pixels
    QRect visible;  // the device pixels it may paint: where device reaches beyond, it is clipped
};

// dest is the stretch's destination, page the device's drawable area, source the picture at its
// own resolution (top row first). The first lead.x() columns and lead.y() rows of source precede
// the stretched part: where dest is enlarged they are kept, in front of dest and outside
// `visible`, so that the picture keeps the block grid of its source; elsewhere they are dropped.
PlacedImage PlaceImage(const QRect& dest, const QImage& source, const QRect& page, QPoint lead = QPoint());

} // namespace printer
