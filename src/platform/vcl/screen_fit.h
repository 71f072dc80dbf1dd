#pragma once
// Where a window goes so that the whole of it, frame included, lies on one screen.
#include <QRect>

namespace vcl {

// `frameSize` centred over `owner`.
QRect CentredOver(const QRect& owner, const QSize& frameSize);

// `wanted` moved, and shrunk where it is larger, until it lies inside `available` (a screen's
// available geometry); a rect that already lies inside is returned as it is.
QRect FitOnScreen(const QRect& wanted, const QRect& available);

} // namespace vcl
