// The retouch view and its crop frame, driven with the mouse through the paint box as a user
// drives it: the fitted picture, the dotted frame, sizing pointers, new frames and edge drags.
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include "platform/vcl/paint_box.h"
#include "platform/vcl/spin_edit.h"
#include "poster_fixture.h"

namespace {

constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kGreen = 0xFF00FF00;

} // namespace

// A 320 x 200 picture of four coloured quarters in the designed 341 x 277 view: shown 341 x 213.
class RetouchViewTest : public PosterWindowTest {
protected:
    void SetUp() override
    {
        PosterWindowTest::SetUp();
        loadQuarters(320, 200);
        form->PaintBox2->Repaint();
    }

    void send(QEvent::Type type, int x, int y, Qt::MouseButton button, Qt::MouseButtons held)
    {
        const QPointF local(x, y);
        QMouseEvent e(type, local, form->PaintBox2->mapToGlobal(local), button, held, Qt::NoModifier);
        QApplication::sendEvent(form->PaintBox2, &e);
    }
    void hover(int x, int y) { send(QEvent::MouseMove, x, y, Qt::NoButton, Qt::NoButton); }
    void press(int x, int y, Qt::MouseButton b = Qt::LeftButton) { send(QEvent::MouseButtonPress, x, y, b, b); }
    void drag(int x, int y, Qt::MouseButton b = Qt::LeftButton) { send(QEvent::MouseMove, x, y, Qt::NoButton, b); }
    void release(int x, int y, Qt::MouseButton b = Qt::LeftButton)
    {
        send(QEvent::MouseButtonRelease, x, y, b, Qt::NoButton);
    }

    QRgb at(int x, int y) const { return form->PaintBox2->Picture().pixel(x, y); }
    Qt::CursorShape pointer() const { return form->PaintBox2->cursor().shape(); }
    static std::vector<int> sides(const TIntRect& r) { return {r.left, r.top, r.right, r.bottom}; }
};

TEST_F(RetouchViewTest, PictureFitsTheWidthWithTheFrameOnItsOutermostPixels)
{
    EXPECT_DOUBLE_EQ(form->ViewScaleX, 1.065625);
    EXPECT_DOUBLE_EQ(form->ViewScaleY, 1.065);
    EXPECT_EQ(form->ViewMaxX, 340);
    EXPECT_EQ(form->ViewMaxY, 212);
    EXPECT_EQ(sides(form->CropFrame), (std::vector<int>{0, 0, 340, 212}));
    // Black dots with white gaps, running on round the corner.
    EXPECT_EQ(at(0, 0), kBlack);
    EXPECT_EQ(at(1, 0), kWhite);
    EXPECT_EQ(at(2, 0), kBlack);
    EXPECT_EQ(at(340, 0), kBlack);
    EXPECT_EQ(at(340, 1), kWhite);
    EXPECT_EQ(at(0, 211), kWhite);
    EXPECT_EQ(at(0, 212), kBlack);
    // The picture inside, anchored at the top left; the rest of the box is not the picture's.
    EXPECT_EQ(at(100, 50), kRed);
    EXPECT_EQ(at(200, 50), kGreen);
    const QRgb below = at(100, 250);
    EXPECT_NE(below, kRed);
    EXPECT_NE(below, kBlack);
}

TEST_F(RetouchViewTest, DrawingAtOnceCoversTheOldFrame)
{
    form->CropRect = {10, 20, 110, 70};
    form->PaintBox2Paint(form->PaintBox2);
    EXPECT_EQ(sides(form->CropFrame), (std::vector<int>{11, 21, 117, 75}));
    EXPECT_EQ(at(0, 0), kRed);
    EXPECT_EQ(at(11, 21), kBlack);
    EXPECT_EQ(at(12, 21), kWhite);
    EXPECT_EQ(at(117, 75), kBlack);
    EXPECT_EQ(at(60, 50), kRed);
}

TEST_F(RetouchViewTest, ZoomSizesTheViewFromTheSharedClientSize)
{
    form->ZoomEd2->SetValue(2.0);
    EXPECT_EQ(form->PaintBox2->size(), QSize(682, 554));
    // 682 x 200 / 320 = 426 rows shown.
    EXPECT_EQ(form->ViewMaxX, 681);
    EXPECT_EQ(form->ViewMaxY, 425);
    EXPECT_EQ(sides(form->CropFrame), (std::vector<int>{0, 0, 681, 425}));
    // 681 dots along the top: the corner falls on a gap, the right line goes on below it.
    EXPECT_EQ(at(680, 0), kBlack);
    EXPECT_EQ(at(681, 0), kWhite);
    EXPECT_EQ(at(681, 1), kBlack);
}

TEST_F(RetouchViewTest, PointerNearTheFrameTakesASizingShape)
{
    const struct {
        int x, y;
        Qt::CursorShape shape;
        bool near;
    } cases[] = {
        {336, 100, Qt::SizeHorCursor, true},   // 4 left of the right edge
        {335, 100, Qt::ArrowCursor, false},    // 5 left of it
        {0, 100, Qt::SizeHorCursor, true},     // on the left edge
        {100, 208, Qt::SizeVerCursor, true},   // 4 above the bottom edge
        {1, 1, Qt::SizeFDiagCursor, true},     // the top left corner from inside
        {339, 1, Qt::SizeBDiagCursor, true},   // the top right corner
        {1, 211, Qt::SizeBDiagCursor, true},   // the bottom left corner
        {339, 211, Qt::SizeFDiagCursor, true},
        {170, 100, Qt::ArrowCursor, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        hover(c.x, c.y);
        EXPECT_EQ(pointer(), c.shape);
        EXPECT_EQ(form->NearFrameEdge, c.near);
    }
}

TEST_F(RetouchViewTest, PressAndDragDrawsANewFrame)
{
    hover(100, 50);
    press(100, 50);
    EXPECT_EQ(form->FrameDragging, 1);
    EXPECT_EQ(sides(form->CropFrame), (std::vector<int>{100, 50, 100, 50}));
    // 100 / 1.065625 = 93.8 and 50 / 1.065 = 46.9.
    EXPECT_EQ(sides(form->CropRect), (std::vector<int>{94, 47, 94, 47}));

    drag(200, 150);
    // 200 / 1.065625 = 187.7 and 150 / 1.065 = 140.8.
    EXPECT_EQ(sides(form->CropRect), (std::vector<int>{94, 47, 188, 141}));
    // The frame of the new rectangle is drawn at once, the old whole-picture frame is gone.
    const std::vector<int> f = sides(form->CropFrame);
    EXPECT_EQ(at(f[0], f[1]), kBlack);
    EXPECT_EQ(at(1, 0), kRed);
    EXPECT_EQ(at(0, 0), kRed);

    release(200, 150);
    EXPECT_EQ(form->FrameDragging, 0);
    hover(250, 180);
    EXPECT_EQ(sides(form->CropRect), (std::vector<int>{94, 47, 188, 141}));
}

TEST_F(RetouchViewTest, EveryButtonDrawsAlike)
{
    for (Qt::MouseButton b : {Qt::RightButton, Qt::MiddleButton}) {
        form->CropRect = {0, 0, 320, 200};
        form->PaintBox2Paint(form->PaintBox2);
        hover(30, 30);
        press(30, 30, b);
        drag(60, 90, b);
        release(60, 90, b);
        EXPECT_EQ(sides(form->CropRect), (std::vector<int>{28, 28, 56, 85}));
        EXPECT_EQ(form->FrameDragging, 0);
    }
}

TEST_F(RetouchViewTest, DraggingTheRightEdgeOutOfTheViewStopsShortOfTheLastColumns)
{
    hover(338, 100);
    ASSERT_TRUE(form->GrabRight);
    press(338, 100);
    drag(600, 100);
    // 339 / 1.065625 = 318.1: the last two columns of the picture stay out of reach by dragging.
    EXPECT_EQ(form->CropFrame.right, 339);
    EXPECT_EQ(form->CropRect.right, 318);
    EXPECT_EQ(form->CropRect.left, 0);
    release(600, 100);
    EXPECT_EQ(form->FrameDragging, 0);
}

TEST_F(RetouchViewTest, RightEdgePulledPastTheLeftOneBecomesTheLeftEdge)
{
    form->CropRect = {100, 50, 200, 150};
    form->PaintBox2Paint(form->PaintBox2);
    const int right = form->CropFrame.right;
    hover(right, 100);
    press(right, 100);
    drag(50, 100);
    EXPECT_EQ(form->CropRect.left, 47);  // 50 / 1.065625
    EXPECT_EQ(form->CropRect.right, 100);
    EXPECT_TRUE(form->GrabLeft);
    EXPECT_FALSE(form->GrabRight);
    drag(30, 100);
    EXPECT_EQ(form->CropRect.left, 28);
    EXPECT_EQ(form->CropRect.right, 100);
    release(30, 100);
}

TEST_F(RetouchViewTest, PressAndReleaseInPlaceLeaveAnEmptyRectangleThatTheCropRefuses)
{
    hover(150, 100);
    press(150, 100);
    release(150, 100);
    EXPECT_EQ(form->CropRect.left, form->CropRect.right);
    EXPECT_EQ(form->CropRect.top, form->CropRect.bottom);
    form->SchnittBtn->click();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("Sie müssen zuerst einen Bereich mit der Maus aufziehen!"));
    EXPECT_EQ(boxes[0].caption, QStringLiteral("Fehler"));
    EXPECT_EQ(boxes[0].icon, vcl::MsgIcon::Error);
    EXPECT_EQ(boxes[0].buttons, vcl::MsgButtons::Ok);
    EXPECT_EQ(form->Breit->text(), QStringLiteral("320"));
}

TEST_F(RetouchViewTest, ReleaseWithoutADragDoesNothing)
{
    form->CropRect = {10, 20, 110, 70};
    release(100, 100);
    EXPECT_EQ(form->FrameDragging, 0);
    EXPECT_EQ(sides(form->CropRect), (std::vector<int>{10, 20, 110, 70}));
}

// A picture that fills only the view's height: 100 x 400 is shown 69 x 277.
TEST_F(RetouchViewTest, PressBesideAPictureThatFillsOnlyTheHeightStartsNothing)
{
    loadPlain(100, 400, 0x808080);
    form->PaintBox2->Repaint();
    ASSERT_EQ(form->ViewMaxX, 68);
    hover(200, 100);
    press(200, 100);
    EXPECT_EQ(form->FrameDragging, 0);
    EXPECT_EQ(sides(form->CropRect), (std::vector<int>{0, 0, 100, 400}));
}

// A picture so narrow that it is shown with no width has no scale to map the pointer by.
TEST_F(RetouchViewTest, ViewWithoutWidthKeepsTheRectangle)
{
    loadPlain(1, 2000, 0x808080);
    form->PaintBox2->Repaint();
    ASSERT_EQ(form->ViewMaxX, -1);
    for (const QPoint p : {QPoint(0, 0), QPoint(0, 100), QPoint(2, 276)}) {
        hover(p.x(), p.y());
        EXPECT_FALSE(form->NearFrameEdge);
        press(p.x(), p.y());
        drag(p.x() + 50, p.y() + 50);
        release(p.x() + 50, p.y() + 50);
        EXPECT_EQ(sides(form->CropRect), (std::vector<int>{0, 0, 1, 2000}));
        EXPECT_EQ(form->FrameDragging, 0);
    }
}
