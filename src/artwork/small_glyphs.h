#pragma once
// The glyphs of the two 25 x 25 buttons of the retouch tab: resize and colour count.
#include <QPixmap>

namespace artwork {

constexpr int kSmallGlyphSize = 18;

QPixmap resizeGlyph();
QPixmap colourCountGlyph();

} // namespace artwork
