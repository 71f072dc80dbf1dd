/*
 * Each test presses on a face of a picture button, moves, releases, and then checks which face is
 * visible, the form's pressed flag and how often the command ran. All coordinates are given
 * relative to the normal face and are mapped into whichever widget receives the event. While the
 * pressed face is shown, later moves and releases go to it; otherwise they go to Panel8. A test
 * that checks another pair swaps `normal` and `pressed` before its first press.
 */
#include <QApplication>
#include <QMouseEvent>

#include <QTabWidget>

#include "main_form_fixture.h"
#include "mainwindow/about_box.h"
#include "platform/vcl/picture_button.h"

// Drives the about pair of the bottom bar with mouse events, as a user would; its command shows
// the about box, which the modal responder counts.
class PictureButtonsTest : public MainFormTest {
protected:
    void SetUp() override
    {
        MainFormTest::SetUp();
        // isVisible reports true only for a shown widget with shown parents, so every face check
        // needs the window shown.
        form->show();
        AboutBox = &about;
        normal = form->ueberbtn;
        pressed = form->ueberBtn2;
        // The about dialog is never run: the responder counts the call and reports it accepted.
        vcl::SetModalResponder([this](QDialog&) {
            ++aboutShown;
            return true;
        });
    }

    void send(QWidget* to, QEvent::Type type, int x, int y, Qt::MouseButton b, Qt::MouseButtons held)
    {
        // Going through global coordinates lets the same point reach the normal face, the pressed
        // face or the panel in each receiver's own coordinates.
        const QPointF global = normal->mapToGlobal(QPointF(x, y));
        QMouseEvent e(type, to->mapFromGlobal(global), global, b, held, Qt::NoModifier);
        QApplication::sendEvent(to, &e);
    }
    QWidget* under() { return pressed->isVisible() ? pressed : form->Panel8; }
    void press(int x, int y, Qt::MouseButton b = Qt::LeftButton) { send(normal, QEvent::MouseButtonPress, x, y, b, b); }
    void move(int x, int y, Qt::MouseButtons held = Qt::LeftButton)
    {
        send(under(), QEvent::MouseMove, x, y, Qt::NoButton, held);
    }
    void release(int x, int y, Qt::MouseButton b = Qt::LeftButton)
    {
        send(under(), QEvent::MouseButtonRelease, x, y, b, Qt::NoButton);
    }
    bool pressedShows() const { return pressed->isVisible() && !normal->isVisible(); }
    void TearDown() override
    {
        // Cleared before the member box is destroyed, so AboutBox never points at a destroyed box.
        AboutBox = nullptr;
        MainFormTest::TearDown();
    }

    bool atRest() const { return normal->isVisible() && !pressed->isVisible() && !form->ueberbtnPressed; }

    TAboutBox about;
    vcl::PictureFace* normal = nullptr;
    vcl::PictureFace* pressed = nullptr;
    int aboutShown = 0;
};

TEST_F(PictureButtonsTest, ACompleteClickRunsTheCommandOnceAndEndsAtRest)
{
    press(10, 10);
    EXPECT_TRUE(pressedShows());
    EXPECT_TRUE(form->ueberbtnPressed);
    release(10, 10, Qt::LeftButton);
    EXPECT_TRUE(atRest());
    EXPECT_EQ(aboutShown, 1);
}

TEST_F(PictureButtonsTest, PressMoveOffReleaseRunsNoCommand)
{
    press(10, 10);
    move(150, 10);
    EXPECT_FALSE(pressedShows());
    // The button stays armed after leaving its face; only the release clears the flag.
    EXPECT_TRUE(form->ueberbtnPressed);
    release(150, 10);
    EXPECT_TRUE(normal->isVisible());
    EXPECT_FALSE(form->ueberbtnPressed);
    EXPECT_EQ(aboutShown, 0);
}

TEST_F(PictureButtonsTest, PressOffAndBackOnReleaseRunsTheCommandOnce)
{
    press(10, 10);
    move(-20, 10);
    EXPECT_FALSE(pressedShows());
    move(50, 15);
    EXPECT_TRUE(pressedShows());
    release(50, 15);
    EXPECT_EQ(aboutShown, 1);
    EXPECT_TRUE(normal->isVisible());
    EXPECT_FALSE(pressed->isVisible());
    EXPECT_FALSE(form->ueberbtnPressed);
}

// The face counts as inside from (0, 0) to (100, 29) inclusive, i.e. 101 x 30 pixels, with both
// right and bottom edges checked one pixel past.
TEST_F(PictureButtonsTest, TheLastPixelIsInsideTheNextIsOutside)
{
    press(10, 10);
    const struct {
        int x, y;
        bool inside;
    } cases[] = {{100, 10, true}, {101, 10, false}, {10, 29, true}, {10, 30, false},
                 {0, 0, true},    {-1, 0, false},   {0, -1, false}};
    for (const auto& c : cases) {
        move(c.x, c.y);
        EXPECT_EQ(pressedShows(), c.inside) << c.x << ", " << c.y;
    }
    release(10, 10);
}

TEST_F(PictureButtonsTest, RightButtonShowsThePressedFaceButRunsNoCommand)
{
    // The right button shows the pressed face and sets the pressed flag, yet its release must run
    // no command.
    press(10, 10, Qt::RightButton);
    EXPECT_TRUE(pressedShows());
    release(10, 10, Qt::RightButton);
    EXPECT_TRUE(normal->isVisible());
    EXPECT_FALSE(form->ueberbtnPressed);
    EXPECT_EQ(aboutShown, 0);
}

TEST_F(PictureButtonsTest, MovingWithoutAButtonChangesNothing)
{
    // The pressed face lies beneath the normal one until the first release.
    send(normal, QEvent::MouseMove, 10, 10, Qt::NoButton, Qt::NoButton);
    send(form->Panel8, QEvent::MouseMove, 200, 10, Qt::NoButton, Qt::NoButton);
    EXPECT_TRUE(normal->isVisible());
    EXPECT_TRUE(pressed->isVisible());
    EXPECT_FALSE(form->ueberbtnPressed);
}

TEST_F(PictureButtonsTest, ScanButtonsHaveThePressedHandling)
{
    // The scan pair sits on TabSheet10, which must be current before its faces can be visible.
    form->PageControl1->setCurrentWidget(form->TabSheet10);
    normal = form->ScanBtn;
    pressed = form->ScanBtnDown;
    press(5, 5);
    EXPECT_TRUE(pressedShows());
    EXPECT_TRUE(form->ScanBtnPressed);
    release(5, 5);
    EXPECT_TRUE(normal->isVisible());
    EXPECT_FALSE(pressed->isVisible());
    EXPECT_FALSE(form->ScanBtnPressed);
}

TEST_F(PictureButtonsTest, PrintClickShowsTheNormalFaceFirst)
{
    // A stale pressed state is set up by hand, so the check shows that the print click itself
    // returns the faces and flag to rest.
    form->GoBtn1Down->show();
    form->GoBtn1->hide();
    form->GoBtn1Pressed = true;
    form->PrintBtnClick(form->GoBtn1);
    EXPECT_FALSE(form->GoBtn1->isHidden());
    EXPECT_TRUE(form->GoBtn1Down->isHidden());
    EXPECT_FALSE(form->GoBtn1Pressed);
}
