#include <QImage>

#include "platform/vcl/check_box.h"
#include "platform/vcl/paint_box.h"
#include "platform/vcl/spin_edit.h"
#include "poster/sheet.h"
#include "poster_fixture.h"

namespace {

constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kGrey = 0xFF808080;

} // namespace

// The designed paint box of 341 x 277 at zoom 1 on a 2400 x 3400 page with 5 % glue margins, a
// grey picture of 320 x 200.
class SheetPreviewTest : public PosterWindowTest {
protected:
    void SetUp() override
    {
        PosterWindowTest::SetUp();
        loadPlain(320, 200, 0x808080);
        ASSERT_EQ(form->VorschauBox->Width(), 341);
        ASSERT_EQ(form->VorschauBox->Height(), 277);
    }

    // Independent sizes, so that any grid can be typed.
    void grid(const char* across, const char* down)
    {
        if (form->CheckBox6->Checked())
            form->CheckBox6->click();
        form->BreitEd->SetText(QString::fromLatin1(across));
        form->HochEd->SetText(QString::fromLatin1(down));
    }

    QRgb at(int x, int y) const { return form->VorschauBox->Picture().pixel(x, y); }
    bool off(int col, int row) const { return form->PageOff[poster::pageOffIndex(col, row)] != 0; }
    void click(int x, int y, Qt::MouseButton button = Qt::LeftButton)
    {
        form->VorschauBoxMouseDown(form->VorschauBox, button, Qt::NoModifier, x, y);
    }
};

TEST_F(SheetPreviewTest, CellsCarryTheirSlicesWithGapsBetween)
{
    form->CheckBox10->click();
    form->BreitEd->SetText(QStringLiteral("2"));
    ASSERT_EQ(form->SheetsAcross, 2);
    ASSERT_EQ(form->SheetsDown, 1);
    EXPECT_EQ(at(10, 10), kGrey);
    EXPECT_EQ(at(160, 10), kGrey);  // the last column of the first image part (151 wide)
    EXPECT_NE(at(162, 10), kGrey);  // the gap
    EXPECT_EQ(at(163, 10), kGrey);  // the second cell
    EXPECT_NE(at(9, 10), kGrey);    // the border
}

TEST_F(SheetPreviewTest, ClickSwitchesASheetOffAndOnAgain)
{
    form->CheckBox10->click();
    form->BreitEd->SetText(QStringLiteral("2"));
    click(20, 20);
    EXPECT_TRUE(off(0, 0));
    EXPECT_FALSE(off(1, 0));
    EXPECT_EQ(at(10, 10), kRed);          // the cross starts at the corner
    EXPECT_EQ(at(161, 10), kRed);         // the other line starts at (x0 + uw, y0)
    EXPECT_EQ(at(85, 30), kWhite);        // the rest of the crossed cell is white
    EXPECT_EQ(at(170, 30), kGrey);        // the other sheet keeps its slice
    click(20, 20);
    EXPECT_FALSE(off(0, 0));
    EXPECT_EQ(at(10, 10), kGrey);
    EXPECT_EQ(at(85, 30), kGrey);
}

TEST_F(SheetPreviewTest, GapsAndBorderHitNothingEveryButtonToggles)
{
    form->CheckBox10->click();
    form->BreitEd->SetText(QStringLiteral("2"));
    click(162, 50);
    click(5, 5);
    click(100, 240); // below the cells
    for (int col = 0; col < 2; ++col)
        EXPECT_FALSE(off(col, 0));
    click(161, 224); // the cell's right and bottom edges still count
    EXPECT_TRUE(off(0, 0));
    click(200, 100, Qt::RightButton);
    EXPECT_TRUE(off(1, 0));
    click(200, 100, Qt::MiddleButton);
    EXPECT_FALSE(off(1, 0));
}

TEST_F(SheetPreviewTest, ShownGlueMarginsWidenTheCellsAndTheirHits)
{
    form->CheckBox10->click();
    form->BreitEd->SetText(QStringLiteral("2"));
    form->KrShowCheck->click();
    click(168, 50); // in the first cell's glue margin
    EXPECT_TRUE(off(0, 0));
    click(171, 50);
    EXPECT_TRUE(off(1, 0));
    click(168, 50);
    click(171, 50);
    // The dotted border between the image part and the glue margin, in black.
    EXPECT_EQ(at(10 + 151 + 1, 10), 0xFF000000);
    EXPECT_EQ(at(10, 10 + 214 + 1), 0xFF000000);
    EXPECT_EQ(at(165, 50), kWhite); // the glue margin itself stays white
}

TEST_F(SheetPreviewTest, EdgeSheetsWithoutGlueFillTheirWholeCell)
{
    form->BreitEd->SetText(QStringLiteral("2")); // designed: no glue margin at the poster edge
    ASSERT_EQ(form->SheetsAcross, 2);
    // The last column's cell is 159 wide, the first one's 151.
    click(163 + 158, 30);
    EXPECT_TRUE(off(1, 0));
    EXPECT_EQ(at(163, 10), kRed);
    EXPECT_EQ(at(163 + 159, 10), kRed); // the cross spans the whole 159-pixel cell
    click(163 + 158, 30);
    EXPECT_FALSE(off(1, 0));
    EXPECT_EQ(at(163 + 150, 10), kGrey); // and so does the slice
}

TEST_F(SheetPreviewTest, SwitchedOffSheetsSurviveLayoutChangesAndLoads)
{
    grid("3", "3");
    ASSERT_EQ(form->SheetsAcross, 3);
    ASSERT_EQ(form->SheetsDown, 3);
    // Fitted by height: image parts of 56 x 80 at steps of 58 and 82 from (10, 10).
    click(10 + 58 + 5, 10 + 82 + 5);
    const int switched = [&] {
        for (int c = 0; c < 3; ++c)
            for (int r = 0; r < 3; ++r)
                if (off(c, r))
                    return c * 10 + r;
        return -1;
    }();
    ASSERT_EQ(switched, 11); // the middle sheet
    grid("2", "2");
    EXPECT_TRUE(off(1, 1));
    grid("3", "3");
    EXPECT_TRUE(off(1, 1));
    loadPlain(100, 100, 0x404040);
    EXPECT_TRUE(off(1, 1));
}

TEST_F(SheetPreviewTest, ZoomResizesTheBoxFromTheSharedClientSize)
{
    form->ZoomEd->SetValue(2.0);
    EXPECT_EQ(form->VorschauBox->Width(), 682);
    EXPECT_EQ(form->VorschauBox->Height(), 554);
    EXPECT_EQ(at(10, 10), kGrey); // painted again at its new size
    form->ZoomEd->SetValue(0.5);
    EXPECT_EQ(form->VorschauBox->Width(), 170); // halves to even
    EXPECT_EQ(form->VorschauBox->Height(), 138);
}

TEST_F(SheetPreviewTest, TinyCellsDrawAndClickWithoutHarm)
{
    grid("100", "100");
    form->ZoomEd->SetValue(0.1);
    form->VorschauBoxPaint(form->VorschauBox);
    for (int x = 0; x < form->VorschauBox->Width(); ++x)
        for (int y = 0; y < form->VorschauBox->Height(); ++y)
            click(x, y);
    int switchedOff = 0;
    for (std::uint8_t flag : form->PageOff)
        switchedOff += flag;
    EXPECT_EQ(switchedOff, 0);
}
