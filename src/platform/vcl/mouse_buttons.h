#pragma once
// The button a move event reports: the lowest one held, Qt::NoButton when none is.
#include <Qt>

namespace vcl {

inline Qt::MouseButton LowestButton(Qt::MouseButtons buttons)
{
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        if (buttons & b)
            return b;
    return Qt::NoButton;
}

} // namespace vcl
