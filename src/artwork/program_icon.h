#pragma once
// The program's icon, 33 x 33: a poster of four sheets, also the window icon.
#include <QIcon>
#include <QPixmap>

namespace artwork {

QPixmap programIcon();
QIcon programWindowIcon();

} // namespace artwork
