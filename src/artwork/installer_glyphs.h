#pragma once
// The installer's button pictures: each holds two 16 x 16 images side by side, the normal one and
// a grey one for the disabled button.
#include <QPixmap>

namespace artwork {

constexpr int kInstallerGlyphSize = 16;

QPixmap checkMarkGlyph();   // a red check mark
QPixmap prohibitionGlyph(); // a red prohibition sign over an exclamation mark
QPixmap folderTreeGlyph();  // a small folder tree

} // namespace artwork
