/*
 * Pure rectangle arithmetic for placing a window frame; neither function reads any screen itself.
 */
#include "platform/vcl/screen_fit.h"

namespace vcl {

QRect CentredOver(const QRect& owner, const QSize& frameSize)
{
    QRect frame(QPoint(0, 0), frameSize);
    frame.moveCenter(owner.center());
    return frame;
}

QRect FitOnScreen(const QRect& wanted, const QRect& available)
{
    // Shrinking comes first so the moves can always fit: wanted 900,0 200x100 in 0,0 1000x800
    // moves right to 999, left becoming 800.
    QRect fitted(wanted.topLeft(), wanted.size().boundedTo(available.size()));
    if (fitted.right() > available.right())
        fitted.moveRight(available.right());
    if (fitted.bottom() > available.bottom())
        fitted.moveBottom(available.bottom());
    if (fitted.left() < available.left())
        fitted.moveLeft(available.left());
    if (fitted.top() < available.top())
        fitted.moveTop(available.top());
    return fitted;
}

} // namespace vcl
