#pragma once
// The installer's button pictures: each holds two images side by side, the normal one and a
// grey one for the disabled state.
#include <QIcon>
#include <QPixmap>

namespace quillset {

QPixmap CheckMarkGlyph();    // red check mark
QPixmap ProhibitionGlyph();  // red prohibition sign over an exclamation mark
QPixmap FolderTreeGlyph();   // small folder tree
// The left image for the enabled button, the right one for the disabled button.
QIcon GlyphIcon(const QPixmap& twoImages);

} // namespace quillset
