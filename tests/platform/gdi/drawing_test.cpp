// Pixels, lines, dotted lines, rectangles and text on the raster device, through the GDI calls
// and through the Canvas.
#include <gtest/gtest.h>

#include "platform/gdi/canvas.h"
#include "platform/gdi/gdi.h"

namespace gdi {
namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);

// The surface as text rows: '#' for the ink, 'r' for red, '.' for white, '?' for anything else.
std::vector<std::string> picture(HDC dc, COLORREF ink)
{
    // The image is used only for the surface size; each colour is read with GetPixel.
    const QImage image = RasterImage(dc);
    std::vector<std::string> rows;
    for (int y = 0; y < image.height(); ++y) {
        std::string row;
        for (int x = 0; x < image.width(); ++x) {
            const COLORREF c = GetPixel(dc, x, y);
            // The ink is tested first, so an ink of red would show as '#'.
            row += c == ink ? '#' : c == kRed ? 'r' : c == kWhite ? '.' : '?';
        }
        rows.push_back(row);
    }
    return rows;
}

// An 8 by 6 24-bit surface per test, with the Canvas drawing into it.
class Surface : public ::testing::Test {
protected:
    void SetUp() override
    {
        before_ = LiveObjectCount();
        dc_ = CreateDeviceDC(CreateRasterDevice(8, 6, 24));
        canvas_.SetHandle(dc_);
    }
    // TearDown runs before the member canvas_ is destroyed, so the live count must already be back
    // to before_ while the Canvas still exists.
    void TearDown() override
    {
        DeleteDC(dc_);
        EXPECT_EQ(LiveObjectCount(), before_);
    }
    HDC dc_ = 0;
    Canvas canvas_;
    int before_ = 0;
};

TEST_F(Surface, LinesEndOnePixelBeforeTheirEndPoint)
{
    canvas_.Pen.Color = kBlack;
    canvas_.MoveTo(1, 0);
    // From (1, 0) to (5, 0) fills columns 1 to 4; the vertical line fills rows 1 to 3, and the
    // diagonal fills (2, 2), (3, 3) and (4, 4).
    canvas_.LineTo(5, 0); // horizontal
    canvas_.MoveTo(0, 1);
    canvas_.LineTo(0, 4); // vertical
    canvas_.MoveTo(2, 2);
    canvas_.LineTo(5, 5); // diagonal
    canvas_.MoveTo(7, 5);
    canvas_.LineTo(7, 5); // no pixel at all
    EXPECT_EQ(picture(dc_, kBlack), (std::vector<std::string>{
                                        ".####...",
                                        "#.......",
                                        "#.#.....",
                                        "#..#....",
                                        "....#...",
                                        "........",
                                    }));
}

TEST_F(Surface, GeneralLinesFollowTheBresenhamWalk)
{
    canvas_.Pen.Color = kBlack;
    canvas_.MoveTo(0, 0);
    // With dx 7 and dy 3 the walk steps down after every two columns and stops at column 6, before
    // (7, 3).
    canvas_.LineTo(7, 3);
    canvas_.MoveTo(7, 5);
    // Starting at (7, 5), it stays at column 7 for rows 5 and 4, then column 6 for rows 3 and 2,
    // then column 5 for row 1; its pixel (6, 3) is also on the first line.
    canvas_.LineTo(5, 0); // steep, walked backwards
    EXPECT_EQ(picture(dc_, kBlack), (std::vector<std::string>{
                                        "##......",
                                        "..##.#..",
                                        "....###.",
                                        "......#.",
                                        ".......#",
                                        ".......#",
                                    }));
}

TEST_F(Surface, DottedLinesAlternateAndGoOnAlongAPolyline)
{
    // Gaps take the brush colour, as the canvas's background.
    canvas_.Pen.Color = kBlack;
    canvas_.Pen.Style = PS_DOT;
    canvas_.Brush.Color = kRed;
    // The first line's pixels 0 to 4 take pattern places 0 to 4. The second line starts at (5, 0)
    // with place 5, a gap, so its dots fall on rows 1 and 3.
    canvas_.MoveTo(0, 0);
    canvas_.LineTo(5, 0);
    canvas_.LineTo(5, 4); // the pattern goes on where the first line stopped
    EXPECT_EQ(picture(dc_, kBlack), (std::vector<std::string>{
                       "#r#r#r..",
                       ".....#..",
                       ".....r..",
                       ".....#..",
                       "........",
                       "........",
                   }));
}

TEST_F(Surface, RectanglesAreFilledAndOutlinedRightAndBottomExclusive)
{
    canvas_.Pen.Color = kBlack;
    canvas_.Brush.Color = kRed;
    // The outline covers columns 1 to 5 and rows 1 to 4, and the brush fills only inside it.
    canvas_.Rectangle(1, 1, 6, 5);
    EXPECT_EQ(picture(dc_, kBlack), (std::vector<std::string>{
                       "........",
                       ".#####..",
                       ".#rrr#..",
                       ".#rrr#..",
                       ".#####..",
                       "........",
                   }));

    // A white pen and brush paint the cell white again, as the sheet preview does.
    canvas_.Pen.Color = kWhite;
    canvas_.Brush.Color = kWhite;
    canvas_.Rectangle(0, 0, 8, 6);
    EXPECT_EQ(RasterImage(dc_).pixel(3, 3), qRgb(255, 255, 255));
    EXPECT_EQ(RasterImage(dc_).pixel(1, 1), qRgb(255, 255, 255));
}

TEST_F(Surface, DottedOutlineGoesRoundInOnePatternWithBrushColouredGaps)
{
    canvas_.Pen.Color = kBlack;
    canvas_.Pen.Style = PS_DOT;
    canvas_.Brush.Color = kRed;
    // The expected picture is one pattern of 14 places walked clockwise from the top-left corner:
    // along the top, down the right edge from (4, 1) to (4, 3), back along the bottom, and up the
    // left edge to (0, 1), which is place 13 and a gap.
    canvas_.Rectangle(0, 0, 5, 4);
    EXPECT_EQ(picture(dc_, kBlack), (std::vector<std::string>{
                                        "#r#r#...",
                                        "rrrrr...",
                                        "#rrr#...",
                                        "r#r#r...",
                                        "........",
                                        "........",
                                    }));
}

TEST_F(Surface, PixelsAreSetAndReadExactly)
{
    canvas_.SetPixel(7, 5, RGB(1, 2, 3));
    EXPECT_EQ(canvas_.GetPixel(7, 5), RGB(1, 2, 3));
    EXPECT_EQ(canvas_.GetPixel(6, 5), kWhite);
    // Column 8 is just past the 8-pixel width, so it answers CLR_INVALID.
    EXPECT_EQ(canvas_.GetPixel(8, 5), CLR_INVALID);
    canvas_.SetPixel(-1, 0, kBlack); // outside: nothing happens
    EXPECT_EQ(picture(dc_, kBlack)[0], "........");
}

TEST(CanvasText, HeightIsTheCellAndTextLandsInsideIt)
{
    const int before = LiveObjectCount();
    const HDC dc = CreateDeviceDC(CreateRasterDevice(300, 60, 24));
    Canvas canvas(dc);
    canvas.Font.Height = 24;
    const QString text = QStringLiteral("Rand für Klebstoff");
    // TextHeight reports the font height that was set, 24, as the cell.
    EXPECT_EQ(canvas.TextHeight(text), 24);
    const int width = canvas.TextWidth(text);
    EXPECT_GT(width, canvas.TextWidth(QStringLiteral("Rand")));
    EXPECT_GT(width, 100);
    EXPECT_LT(width, 300);
    canvas.Font.Height = 12;
    // Halving the height must narrow the text; the height is then set back for the drawing below.
    EXPECT_LT(canvas.TextWidth(text), width);
    canvas.Font.Height = 24;

    canvas.TextOut(10, 20, text);
    int black = 0;
    int outside = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 300; ++x) {
            const COLORREF c = canvas.GetPixel(x, y);
            ASSERT_TRUE(c == kBlack || c == kWhite) << x << "," << y; // not antialiased
            if (c == kBlack) {
                ++black;
                // The cell spans x 10 to 10 + width and y 20 to 44, 24 rows down from the given
                // top; every black pixel must lie inside it.
                outside += x < 10 || x >= 10 + width || y < 20 || y >= 44;
            }
        }
    EXPECT_GT(black, 100);
    EXPECT_EQ(outside, 0);
    DeleteDC(dc);
    // The canvas is still in scope here, so anything it created must be gone once the context is
    // deleted.
    EXPECT_EQ(LiveObjectCount(), before);
}

} // namespace
} // namespace gdi
