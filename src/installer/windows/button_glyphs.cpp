/*
 * Splits the picture at half its width into the Normal and Disabled icon modes; with an odd width,
 * the rightmost column falls in neither half.
 */
#include "installer/windows/button_glyphs.h"

namespace quillset {

QIcon glyphIcon(const QPixmap& twoImages)
{
    const int half = twoImages.width() / 2;
    QIcon icon;
    icon.addPixmap(twoImages.copy(0, 0, half, twoImages.height()), QIcon::Normal);
    icon.addPixmap(twoImages.copy(half, 0, half, twoImages.height()), QIcon::Disabled);
    return icon;
}

} // namespace quillset
