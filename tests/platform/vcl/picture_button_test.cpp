/*
 * Tests a picture button made of two stacked faces, a normal and a pressed picture at the same
 * place. ConnectPictureButton wires them to down, move, up and click handlers that the fixture
 * writes the way a form would. The handlers swap which face shows and keep a flag for a press in
 * progress. The click handler must run before the up handler, only once, and only for a left press
 * released over the picture. The fixture's send maps coordinates relative to the normal face to
 * whichever widget would receive the event, and under() picks that widget from the face that is
 * visible.
 */
#include "platform/vcl/picture_button.h"

#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace {

// A form with one pair wired as the form's three handlers and click handler do it.
class PictureButtonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.resize(300, 200);
        // 101 by 30 pixels: x from 0 to 100 and y from 0 to 29 count as inside, which
        // EdgesOfThePicture probes.
        QPixmap normal(101, 30), pressed(101, 30);
        normal.fill(Qt::yellow);
        pressed.fill(Qt::gray);
        // Placed at (40,50) on the form; the text becomes the tooltip the test reads.
        button = new vcl::PictureButton(&form, 40, 50, normal, pressed, "Startet den Druckvorgang!");
        vcl::ConnectPictureButton(
            *button,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
                log << "down";
                showPressed(true);
                flag = true;
            },
            [this](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
                log << QStringLiteral("move %1,%2").arg(x).arg(y);
                // A move with no press in progress is only logged and leaves the faces alone.
                if (!flag)
                    return;
                // Inside means 0 <= x < width and 0 <= y < height of the normal face; with width
                // 101, x 100 is inside and x 101 is outside.
                const bool outside = x < 0 || x >= button->Normal()->width() || y < 0 ||
                                     y >= button->Normal()->height();
                showPressed(!outside);
            },
            [this](Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
                log << "up";
                showPressed(false);
                flag = false;
            },
            [this] {
                log << "click";
                showPressed(false);
                // Clearing the flag here as well as in up ends the press whichever handler runs
                // first.
                flag = false;
            });
        form.show();
    }

    void showPressed(bool on)
    {
        button->Pressed()->setVisible(on);
        button->Normal()->setVisible(!on);
    }

    bool pressedShows() const { return button->Pressed()->isVisible() && !button->Normal()->isVisible(); }

    // Sends a mouse event at (x, y) relative to the normal face to the widget that would get it.
    void send(QWidget* to, QEvent::Type type, int x, int y, Qt::MouseButton b = Qt::LeftButton,
              Qt::MouseButtons held = Qt::LeftButton)
    {
        // Mapped through global coordinates so a point given relative to the normal face lands
        // right at whichever widget gets it, e.g. (150,10) sent to the form arrives as (190,60).
        const QPointF global = button->Normal()->mapToGlobal(QPointF(x, y));
        QMouseEvent e(type, to->mapFromGlobal(global), global, b, held, Qt::NoModifier);
        QApplication::sendEvent(to, &e);
    }
    void press(int x, int y, Qt::MouseButton b = Qt::LeftButton)
    {
        // The button that is pressed is also the one held.
        send(button->Normal(), QEvent::MouseButtonPress, x, y, b, b);
    }
    // Moves and releases go where the pointer is: the pressed face when it shows, else the form.
    QWidget* under() { return button->Pressed()->isVisible() ? button->Pressed() : static_cast<QWidget*>(&form); }
    void move(int x, int y, Qt::MouseButtons held = Qt::LeftButton)
    {
        send(under(), QEvent::MouseMove, x, y, Qt::NoButton, held);
    }
    void release(int x, int y, Qt::MouseButton b = Qt::LeftButton)
    {
        // After the release no button is held.
        send(under(), QEvent::MouseButtonRelease, x, y, b, Qt::NoButton);
    }

    QWidget form;
    vcl::PictureButton* button = nullptr;
    // Mirrors a press in progress: set by down, cleared by up or click.
    bool flag = false;
    QStringList log;
};

TEST_F(PictureButtonTest, FacesShareThePlaceHintAndCursor)
{
    EXPECT_EQ(button->Normal()->geometry(), QRect(40, 50, 101, 30));
    EXPECT_EQ(button->Pressed()->geometry(), QRect(40, 50, 101, 30));
    EXPECT_EQ(button->Pressed()->toolTip(), "Startet den Druckvorgang!");
    EXPECT_EQ(button->Normal()->cursor().shape(), Qt::PointingHandCursor);
    // (60,60) lies inside both faces; childAt returning the normal face shows that it is on top.
    EXPECT_EQ(form.childAt(60, 60), button->Normal()); // the normal face lies above
}

TEST_F(PictureButtonTest, CompleteClickRunsTheCommandOnceBeforeMouseUp)
{
    press(10, 10);
    EXPECT_TRUE(pressedShows());
    EXPECT_TRUE(flag);
    move(12, 11);
    release(12, 11);
    // Click is logged before up: the command runs during the release, ahead of the up handler.
    EXPECT_EQ(log, QStringList({"down", "move 12,11", "click", "up"}));
    EXPECT_FALSE(pressedShows());
    EXPECT_FALSE(flag);
}

TEST_F(PictureButtonTest, PressMoveOffReleaseRunsNoCommand)
{
    press(10, 10);
    move(150, 10);
    EXPECT_FALSE(pressedShows());
    EXPECT_TRUE(flag);
    release(150, 10); // delivered to the form, while the normal face is shown again
    EXPECT_FALSE(log.contains("click"));
    EXPECT_EQ(log.last(), "up");
    EXPECT_FALSE(flag);
    // Capturing is false, so the button let go of the mouse although the release arrived at the
    // form.
    EXPECT_FALSE(button->Capturing());
}

TEST_F(PictureButtonTest, PressOffOnReleaseRunsTheCommandOnce)
{
    press(10, 10);
    move(-5, 10);
    EXPECT_FALSE(pressedShows());
    move(20, 5);
    EXPECT_TRUE(pressedShows());
    release(20, 5);
    EXPECT_EQ(log.count("click"), 1);
    EXPECT_EQ(log, QStringList({"down", "move -5,10", "move 20,5", "click", "up"}));
}

TEST_F(PictureButtonTest, EdgesOfThePicture)
{
    press(0, 0);
    // Each tuple is a point and whether it lies inside the 101 by 30 picture.
    for (auto [x, y, inside] : {std::tuple{101, 10, false}, std::tuple{100, 10, true},
                                std::tuple{10, 30, false}, std::tuple{10, 29, true},
                                std::tuple{-1, 10, false}, std::tuple{0, 0, true}}) {
        move(x, y);
        EXPECT_EQ(pressedShows(), inside) << x << "," << y;
    }
    // Released at x 101, just outside, so there is no click.
    release(101, 10);
    EXPECT_FALSE(log.contains("click"));
    press(0, 0);
    // (100,29) is the last corner inside, so this release clicks.
    release(100, 29);
    EXPECT_EQ(log.count("click"), 1);
}

TEST_F(PictureButtonTest, RightButtonShowsThePressedFaceButRunsNoCommand)
{
    press(10, 10, Qt::RightButton);
    move(11, 10, Qt::RightButton);
    EXPECT_TRUE(pressedShows());
    release(11, 10, Qt::RightButton);
    // Down, move and up run for the right button, but no click.
    EXPECT_EQ(log, QStringList({"down", "move 11,10", "up"}));
    EXPECT_FALSE(pressedShows());
}

TEST_F(PictureButtonTest, MovingWithoutAButtonChangesNothing)
{
    send(button->Normal(), QEvent::MouseMove, 10, 10, Qt::NoButton, Qt::NoButton);
    send(&form, QEvent::MouseMove, 200, 10, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(log, QStringList({"move 10,10"})); // only moves over the picture arrive
    EXPECT_FALSE(pressedShows());
    // With no press the flag is false, so the move handler leaves the normal face showing.
    EXPECT_TRUE(button->Normal()->isVisible());
}

TEST_F(PictureButtonTest, AnotherButtonDuringThePressDoesNotEndIt)
{
    press(10, 10);
    // The right button is released while the left one is still held.
    send(under(), QEvent::MouseButtonRelease, 10, 10, Qt::RightButton, Qt::LeftButton);
    // The press stays in progress until the left button comes up.
    EXPECT_TRUE(button->Capturing());
    release(10, 10);
    EXPECT_EQ(log, QStringList({"down", "click", "up"}));
}

} // namespace
