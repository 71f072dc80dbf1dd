#pragma once
// The font of the layer's text: Liberation Sans (metric-compatible with the designed sans-serif
// face), not antialiased, so that text on a palette device uses only the text colour. A font
// height is the character cell's height (ascent plus descent) in device pixels.
#include <QFont>
#include <QSize>
#include <QString>

namespace gdi {

// A height of 0 or less asks for the default cell height.
constexpr int kDefaultCellHeight = 11;

QFont fontForCellHeight(int cellHeight);
// Width of the text and the cell height.
QSize textExtentFor(const QString& text, int cellHeight);

} // namespace gdi
