/*
 * Drives the poster size edits and checks the size in sheets each edit leaves, the coupled other
 * size and the whole sheet counts. In the designed state typing one size sets the other through
 * the picture's shape; clicking CheckBox6 uncouples them.
 */
#include "platform/vcl/check_box.h"
#include "platform/vcl/spin_edit.h"
#include "poster/layout.h"
#include "poster_fixture.h"

// The blank 320 x 200 picture of the start on a 2400 x 3400 page with 5 % glue margins.
using PosterLayoutTest = PosterWindowTest;

TEST_F(PosterLayoutTest, TypingAWidthCouplesTheHeight)
{
    form->CheckBox10->click(); // no "Kein Kleberand am Posterrand"
    form->BreitEd->SetText(QStringLiteral("2"));
    // 320 x 200 picture, two sheets of 2280 image pixels across: 4560 wide, so 2850 high, and 2850
    // / 3230 = 0.88235294 sheets, which one sheet down holds.
    EXPECT_DOUBLE_EQ(form->HochEd->Value(), 0.88235294);
    EXPECT_DOUBLE_EQ(form->PosterHeightSheets, 0.88235294);
    EXPECT_EQ(form->SheetsAcross, 2);
    EXPECT_EQ(form->SheetsDown, 1);
    EXPECT_TRUE(form->WidthEditedLast);
}

TEST_F(PosterLayoutTest, EdgeSheetsWithoutGlueUseThePreviousSheetCount)
{
    // Two sheets down from an independent height, then the aspect kept again.
    form->CheckBox6->click();
    form->HochEd->SetText(QStringLiteral("1.5"));
    form->CheckBox6->click();
    ASSERT_EQ(form->SheetsDown, 2);

    form->BreitEd->SetText(QStringLiteral("2"));
    // The coupled height depends on the sheet count down the previous layout left, 2 here and 1
    // after this edit, so the same width retyped gives a different height.
    EXPECT_DOUBLE_EQ(form->HochEd->Value(), 0.86838235);
    EXPECT_EQ(form->SheetsDown, 1);
    form->BreitEd->SetText(QStringLiteral("2.0")); // the same width, now after one sheet down
    EXPECT_DOUBLE_EQ(form->HochEd->Value(), 0.84338235);
}

TEST_F(PosterLayoutTest, WholeSheetsRoundTheTypedWidth)
{
    form->CheckBox5->click();
    const struct {
        const char* typed;
        double shown;
    } cases[] = {{"2.5", 2.0}, {"3.5", 4.0}, {"0.3", 1.0}};
    for (const auto& c : cases) {
        form->BreitEd->SetText(QString::fromLatin1(c.typed));
        EXPECT_DOUBLE_EQ(form->BreitEd->Value(), c.shown) << c.typed;
        EXPECT_EQ(form->SheetsAcross, int(c.shown)) << c.typed;
        EXPECT_DOUBLE_EQ(form->PosterWidthSheets, c.shown) << c.typed;
    }
}

TEST_F(PosterLayoutTest, TypedSizesCountWithinTheRange)
{
    form->CheckBox6->click();
    // Typed sizes are held to 0.1 to 100 sheets before counting: 150 counts as 100, 0 as 0.1 and
    // so one sheet, and unreadable text leaves one sheet.
    form->BreitEd->SetText(QStringLiteral("150"));
    EXPECT_EQ(form->SheetsAcross, 100);
    form->BreitEd->SetText(QStringLiteral("0"));
    EXPECT_EQ(form->SheetsAcross, 1);
    EXPECT_DOUBLE_EQ(form->PosterWidthSheets, 0.1);
    form->BreitEd->SetText(QStringLiteral("abc"));
    EXPECT_EQ(form->SheetsAcross, 1);
}

TEST_F(PosterLayoutTest, CoupledSizeIsClampedToItsEdit)
{
    // A 10 x 2000 picture two sheets wide would need far more than 100 sheets down; the height
    // edit stops at 100, and the wide picture below stops at 0.1.
    loadPlain(10, 2000, 0x808080);
    form->BreitEd->SetText(QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(form->HochEd->Value(), 100.0);
    EXPECT_EQ(form->SheetsDown, 100);

    loadPlain(2000, 10, 0x808080);
    form->BreitEd->SetText(QStringLiteral("1.5"));
    EXPECT_DOUBLE_EQ(form->HochEd->Value(), 0.1);
    EXPECT_EQ(form->SheetsDown, 1);
}

TEST_F(PosterLayoutTest, HeightEditCouplesTheWidthWithoutASecondRun)
{
    int widthChanges = 0;
    // Counts the width edit's change reports: exactly one, from the coupling, and no second layout
    // run.
    QObject::connect(form->BreitEd, &vcl::SpinEdit::Change, [&] { ++widthChanges; });
    form->HochEd->SetText(QStringLiteral("2"));
    EXPECT_FALSE(form->WidthEditedLast);
    EXPECT_EQ(widthChanges, 1);
    EXPECT_FALSE(form->InLayoutUpdate);
    EXPECT_EQ(form->SheetsDown, 2);
    EXPECT_EQ(form->SheetsAcross, poster::sheetCeiling(form->BreitEd->Value()));
}

TEST_F(PosterLayoutTest, WithoutKeepAspectTheHeightStays)
{
    form->CheckBox6->click();
    form->HochEd->SetText(QStringLiteral("3.7"));
    form->BreitEd->SetText(QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(form->HochEd->Value(), 3.7);
    EXPECT_DOUBLE_EQ(form->PosterHeightSheets, 3.7);
    EXPECT_EQ(form->SheetsDown, 4);
    EXPECT_EQ(form->SheetsAcross, 2);
}

TEST_F(PosterLayoutTest, ByAnpassenLaysOutFromTheDimensionEditedLast)
{
    form->HochEd->SetText(QStringLiteral("2"));
    const double width = form->BreitEd->Value();
    form->KrandxlEd->SetValue(10);
    form->by_anpassen();
    EXPECT_FALSE(form->WidthEditedLast);
    EXPECT_DOUBLE_EQ(form->HochEd->Value(), 2.0);
    EXPECT_NE(form->BreitEd->Value(), width); // the wider glue margin changed the coupled width
}

TEST_F(PosterLayoutTest, StepEditSetsBothArrowSteps)
{
    form->IncEd->SetValue(0.5);
    EXPECT_DOUBLE_EQ(form->BreitEd->Increment(), 0.5);
    EXPECT_DOUBLE_EQ(form->HochEd->Increment(), 0.5);
}
