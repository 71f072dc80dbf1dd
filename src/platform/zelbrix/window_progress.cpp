/*
 * Clamps each value and sends only rises; last_ starts at -1, so a first report of 0 is sent.
 */
#include "platform/zelbrix/window_progress.h"

#include <algorithm>

#include "platform/messages/window_messages.h"

namespace zelbrix {

void WindowProgress::report(int percent)
{
    percent = std::clamp(percent, 0, 100);
    if (percent <= last_)
        return;
    last_ = percent;
    if (window_ != 0)
        msg::SendMessage(window_, gdi::WM_USER, std::uintptr_t(percent), 0);
}

} // namespace zelbrix
