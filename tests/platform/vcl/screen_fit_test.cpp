/*
 * Checks two window-placement helpers. CentredOver puts the centre of a size on the centre of the
 * owner rectangle. FitOnScreen moves a wanted rectangle into the available area and shrinks it
 * only where it is larger than that area.
 */
#include "platform/vcl/screen_fit.h"

#include <gtest/gtest.h>

namespace {

TEST(ScreenFit, CentredOverTheOwner)
{
    // The owner's centre is (100+630/2, 50+440/2) = (415, 270), and half of 560x480 is 280x240, so
    // the top left lands at (135, 30). The second line shows that a size larger than its owner
    // gets negative coordinates and is not clamped.
    EXPECT_EQ(vcl::CentredOver(QRect(100, 50, 630, 440), QSize(560, 480)), QRect(135, 30, 560, 480));
    EXPECT_EQ(vcl::CentredOver(QRect(0, 0, 200, 100), QSize(600, 300)), QRect(-200, -100, 600, 300));
}

struct FitCase {
    const char* what;
    QRect wanted;
    QRect available;
    QRect fitted;
};

TEST(ScreenFit, WholeWindowLandsOnTheScreen)
{
    const QRect screen(0, 0, 1280, 1024);
    // The usable area starts at y 30 and is 738 high, so its bottom edge stays at 768.
    const QRect belowPanel(0, 30, 1024, 738); // a panel across the top, 768 high in all
    const QRect secondScreen(1280, 0, 800, 600);
    // Each case moves the window only as far as needed. For example, 1000+560 passes 1280, so x
    // becomes 1280-560 = 720. On the second screen the right edge is 1280+800 = 2080, so x becomes
    // 2080-560 = 1520, and y becomes 600-480 = 120.
    const FitCase cases[] = {
        {"inside stays", QRect(100, 100, 560, 480), screen, QRect(100, 100, 560, 480)},
        {"touching every edge stays", screen, screen, screen},
        {"over the right and bottom edges", QRect(1000, 800, 560, 480), screen, QRect(720, 544, 560, 480)},
        {"over the left and top edges", QRect(-200, -60, 560, 480), screen, QRect(0, 0, 560, 480)},
        {"under the panel", QRect(300, 0, 560, 480), belowPanel, QRect(300, 30, 560, 480)},
        {"taller than the room", QRect(300, 100, 560, 900), belowPanel, QRect(300, 30, 560, 738)},
        {"larger than the screen", QRect(-50, -50, 2000, 1500), screen, screen},
        {"on the second screen", QRect(1900, 400, 560, 480), secondScreen, QRect(1520, 120, 560, 480)},
        {"left of the second screen", QRect(1000, 100, 560, 480), secondScreen, QRect(1280, 100, 560, 480)},
    };
    for (const FitCase& c : cases) {
        const QRect fitted = vcl::FitOnScreen(c.wanted, c.available);
        EXPECT_EQ(fitted, c.fitted) << c.what;
        // Besides matching the exact rectangle, every result must lie wholly inside the available
        // area.
        EXPECT_TRUE(c.available.contains(fitted)) << c.what;
    }
}

} // namespace
