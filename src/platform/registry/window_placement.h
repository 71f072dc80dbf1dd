#pragma once
// A window's placement as the form storage keeps it beside a form's stored properties: Flags,
// ShowCmd and PixelsPerInch as decimal numbers, MinMaxPos and NormPos as four numbers separated
// by commas, each of the two also under its name followed by the screen size ("NormPos(1280x1024)"),
// and Visible as "0" or "1". Only the window state is read back.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

#include "platform/registry/ini_text.h"

namespace registry {

// The show commands of a window state.
enum ShowCmd { SW_HIDE = 0, SW_SHOWNORMAL = 1, SW_SHOWMINIMIZED = 2, SW_SHOWMAXIMIZED = 3 };

struct WindowPlacement {
    int flags = 0;
    int showCmd = SW_SHOWNORMAL;
    QPoint minPosition{-1, -1}; // -1, -1: no position of its own
    QPoint maxPosition{-1, -1};
    QRect normalPosition;       // the frame in screen pixels; written as left, top, right, bottom
                                // with right and bottom exclusive
    int pixelsPerInch = 96;
    bool visible = false;
    QSize screen;               // the size of the screen the window is on
};

Values PlacementValues(const WindowPlacement& placement);

// The stored ShowCmd, when it is there and a number.
std::optional<int> StoredShowCmd(const Values& values);

} // namespace registry
