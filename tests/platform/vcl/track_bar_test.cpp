/*
 * Checks that TrackBar clamps SetPosition to its range, raises Change only when the position
 * actually moves, and is horizontal.
 */
#include "platform/vcl/track_bar.h"

#include <gtest/gtest.h>

namespace {

TEST(TrackBar, PositionStaysInRangeAndEveryChangeIsRaised)
{
    vcl::TrackBar bar;
    bar.SetRange(-127, 127);
    int changes = 0;
    QObject::connect(&bar, &vcl::TrackBar::Change, [&changes] { ++changes; });
    bar.SetPosition(40);
    EXPECT_EQ(bar.Position(), 40);
    EXPECT_EQ(changes, 1);
    bar.SetPosition(40);
    EXPECT_EQ(changes, 1) << "no change, no event";
    bar.SetPosition(500);
    EXPECT_EQ(bar.Position(), 127);
    bar.SetPosition(-500);
    EXPECT_EQ(bar.Position(), -127);
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(bar.orientation(), Qt::Horizontal);
}

} // namespace
