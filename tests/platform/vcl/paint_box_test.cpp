/*
 * Tests a paint box that keeps an off-screen picture drawn through a GDI-style canvas. Repaint
 * clears the picture with the parent's window colour and emits Paint; the handler here fills a
 * small red square. Direct canvas drawing reaches the screen only through Flush. Invalidate defers
 * the paint to the next render, hiding and showing again paints anew, and a resize makes a device
 * of the new size. The fixture holds a screen-bits override scope, and one test forces an 8-bit
 * screen through it.
 */
#include "platform/vcl/paint_box.h"

#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include "platform/gdi/gdi.h"

namespace {

class PaintBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The form's Window colour (10,20,30) is the erase colour every test expects where the
        // handler did not draw.
        QPalette p = form.palette();
        p.setColor(QPalette::Window, QColor(10, 20, 30));
        form.setPalette(p);
        form.resize(200, 150);
        box = new vcl::PaintBox(&form);
        box->setGeometry(5, 5, 40, 30);
        // The handler's Rectangle(0,0,10,10) covers (0,0) and (5,5), which the tests read as red;
        // (20,20) and (69,59) lie outside it.
        QObject::connect(box, &vcl::PaintBox::Paint, [this] {
            ++paints;
            box->Canvas().Brush.Color = gdi::RGB(255, 0, 0);
            box->Canvas().Pen.Color = gdi::RGB(255, 0, 0);
            box->Canvas().Rectangle(0, 0, 10, 10);
        });
    }
    // grab renders the widget as displayed, so this reads what is on screen rather than Picture().
    QColor shown(int x, int y) { return box->grab().toImage().pixelColor(x, y); }

    // Declared first, so it is destroyed after the widgets.
    gdi::ScreenBitsOverrideScope screenBits;
    QWidget form;
    vcl::PaintBox* box = nullptr;
    int paints = 0;
};

TEST_F(PaintBoxTest, RepaintErasesWithTheParentsColourThenPaints)
{
    // A direct draw outside the handler's square...
    box->Canvas().SetPixel(20, 20, gdi::RGB(0, 255, 0));
    box->Repaint();
    EXPECT_EQ(paints, 1);
    // ... is erased by the repaint; the handler's square is drawn.
    EXPECT_EQ(box->Picture().pixelColor(20, 20), QColor(10, 20, 30));
    EXPECT_EQ(box->Picture().pixelColor(5, 5), QColor(255, 0, 0));
    EXPECT_EQ(shown(5, 5), QColor(255, 0, 0));
    EXPECT_EQ(shown(20, 20), QColor(10, 20, 30));
    // The picture matches the box's 40 by 30 geometry.
    EXPECT_EQ(box->Picture().size(), QSize(40, 30));
}

TEST_F(PaintBoxTest, DirectDrawShowsWithoutPaint)
{
    box->Repaint();
    box->Canvas().SetPixel(20, 20, gdi::RGB(0, 255, 0));
    // Flush puts the canvas change on screen without emitting Paint, so paints stays at the one
    // from Repaint.
    box->Flush();
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(shown(20, 20), QColor(0, 255, 0));
    EXPECT_EQ(shown(5, 5), QColor(255, 0, 0));
}

TEST_F(PaintBoxTest, InvalidatePaintsAtTheNextShow)
{
    form.show();
    QApplication::processEvents();
    const int before = paints;
    // Invalidate only marks the box; no Paint is emitted until it is rendered.
    box->Invalidate();
    EXPECT_EQ(paints, before);
    box->grab();
    EXPECT_EQ(paints, before + 1);
    box->grab(); // showing again does not paint again
    EXPECT_EQ(paints, before + 1);
}

TEST_F(PaintBoxTest, ShowingAgainPaintsAnew)
{
    // A box on a tab that is switched away and back draws what its handler draws now, not the
    // picture it kept from before.
    form.show();
    box->grab();
    const int before = paints;
    box->Canvas().SetPixel(20, 20, gdi::RGB(0, 255, 0));
    // Hiding and showing again makes the next render repaint, which erases the green pixel drawn
    // onto the kept picture.
    box->hide();
    box->show();
    EXPECT_EQ(shown(20, 20), QColor(10, 20, 30));
    EXPECT_EQ(paints, before + 1);
}

TEST_F(PaintBoxTest, ResizeMakesADeviceOfTheNewSize)
{
    box->Repaint();
    box->resize(70, 60);
    // DeviceOf maps the box's handle to its device, whose size follows the resize.
    EXPECT_EQ(gdi::DeviceOf(box->Handle())->size(), QSize(70, 60));
    box->grab();
    // The far corner of the new size shows the erase colour and the origin shows the handler's
    // red, so the grab painted the whole new device.
    EXPECT_EQ(box->Picture().pixelColor(69, 59), QColor(10, 20, 30));
    EXPECT_EQ(box->Picture().pixelColor(0, 0), QColor(255, 0, 0));
}

TEST_F(PaintBoxTest, EightBitScreenGivesAPaletteDevice)
{
    // Handle of the fixture box, made at the default depth before the override.
    const gdi::HDC before = box->Handle();
    gdi::SetScreenBitsOverride(8);
    vcl::PaintBox eight(&form);
    eight.resize(8, 8);
    EXPECT_EQ(gdi::GetDeviceCaps(eight.Handle(), gdi::BITSPIXEL), 8);
    // Changing the depth leaves a device made earlier at 24 bits.
    EXPECT_EQ(gdi::GetDeviceCaps(before, gdi::BITSPIXEL), 24);
}

TEST_F(PaintBoxTest, MouseEventsCarryTheirCoordinates)
{
    QList<QList<int>> seen;
    QObject::connect(box, &vcl::PaintBox::MouseDown, [&](Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) {
        seen.append({0, int(b), x, y});
    });
    QObject::connect(box, &vcl::PaintBox::MouseMove, [&](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
        seen.append({1, 0, x, y});
    });
    QObject::connect(box, &vcl::PaintBox::MouseUp, [&](Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) {
        seen.append({2, int(b), x, y});
    });
    auto send = [&](QEvent::Type t, QPoint p, Qt::MouseButton b, Qt::MouseButtons held) {
        QMouseEvent e(t, p, box->mapToGlobal(p), b, held, Qt::NoModifier);
        QApplication::sendEvent(box, &e);
    };
    send(QEvent::MouseButtonPress, {3, 4}, Qt::RightButton, Qt::RightButton);
    // Coordinates outside the box, including negative ones, are passed on unclipped.
    send(QEvent::MouseMove, {-7, 50}, Qt::NoButton, Qt::RightButton);
    send(QEvent::MouseButtonRelease, {-7, 50}, Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(seen, (QList<QList<int>>{{0, int(Qt::RightButton), 3, 4}, {1, 0, -7, 50},
                                        {2, int(Qt::RightButton), -7, 50}}));
}

} // namespace
