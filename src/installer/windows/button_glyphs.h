#pragma once
// A button picture holds two images side by side: the normal one and a grey one for the
// disabled state.
#include <QIcon>
#include <QPixmap>

namespace quillset {

// The left image for the enabled button, the right one for the disabled button.
QIcon glyphIcon(const QPixmap& twoImages);

} // namespace quillset
