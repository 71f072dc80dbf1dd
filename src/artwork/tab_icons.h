#pragma once
// The seven 16 x 16 icons of the main window's tabs, in tab order.
#include <QPixmap>

namespace artwork {

enum class TabIcon { Load, Scan, Retouch, Settings, Size, Print, Passport };
constexpr int kTabIconCount = 7;

QPixmap tabIcon(TabIcon icon);
inline QPixmap tabIcon(int index) { return tabIcon(TabIcon(index)); }

} // namespace artwork
