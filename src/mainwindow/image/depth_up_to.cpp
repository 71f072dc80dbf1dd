/*
 * Raises Dib's colour depth, showing progress on both progress bars at once, and splits a packed
 * colour into its three low bytes.
 */
#include <QProgressBar>

#include "image/depth_increase.h"
#include "mainwindow/main_form.h"
#include "platform/zelbrix/zelbrix.h"

void TMainForm::DepthUpTo(std::int32_t Target)
{
    const auto showBoth = [this](int percent) {
        ProRetusche->setValue(percent);
        ShowProzent->setValue(percent);
    };
    showBoth(0);
    const TDib raised = IncreaseDepth(Dib, Target, showBoth);
    // A zero MemHandle means no picture could be made, so the old Dib stays.
    if (raised.MemHandle != 0) {
        deldib(Dib);
        Dib = raised;
    }
    showBoth(0);
}

void TMainForm::getrgb24(std::uint32_t Colour, std::int32_t& First, std::int32_t& Second, std::int32_t& Third)
{
    // Example: 0x00332211 gives First 0x11, Second 0x22 and Third 0x33.
    First = std::int32_t(Colour & 0xFF);
    Second = std::int32_t((Colour >> 8) & 0xFF);
    Third = std::int32_t((Colour >> 16) & 0xFF);
}
