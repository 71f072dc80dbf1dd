#pragma once
// Progress of a file load or save as WM_USER messages to a window: percentages clamped to 0..100,
// sent only when they rise, so the window sees an ordered sequence.
#include "platform/gdi/gdi_types.h"

namespace zelbrix {

class WindowProgress {
public:
    explicit WindowProgress(gdi::HWND window) : window_(window) {}
    void report(int percent);

private:
    gdi::HWND window_;
    int last_ = -1;
};

} // namespace zelbrix
