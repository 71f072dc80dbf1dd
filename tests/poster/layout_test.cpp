/*
 * Drives poster::runLayout through a harness that plays the form: two clamped size edits, a change
 * handler that starts a layout run, and the two write callbacks the layout uses to update the
 * edits. Typing into an edit starts a run. The fill-sheets write into that same edit can start one
 * nested run, while a flag blocks any run from the coupled write into the other edit. The tests
 * check the edit texts, the sheet fields, and the counts of runs and coupled writes, alongside the
 * sheet ceiling and image area helpers.
 */
#include <QString>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

#include "poster/layout.h"

namespace {

using poster::LayoutDimension;
using poster::LayoutFields;
using poster::LayoutInputs;

// The ceiling has no tolerance: 2.00000001 already needs a third sheet, while exact whole values
// keep their count.
TEST(SheetCeiling, SmallestWholeNumberNotBelow)
{
    const struct {
        double v;
        int n;
    } cases[] = {{2.0, 2}, {2.00000001, 3}, {2.5, 3}, {3.5, 4}, {0.1, 1}, {1.0, 1},
                 {99.5, 100}, {100.0, 100}, {0.5, 1}, {1.5, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(poster::sheetCeiling(c.v), c.n) << c.v;
}

TEST(ImageArea, PageLessTheGlueMarginsWhileTheyAreOn)
{
    // The margins come off as percentages, the first across and the second down: 95 % of 2400 is
    // 2280 and 95 % of 3400 is 3230.
    EXPECT_EQ(poster::imageArea(2400, 3400, {5, 5, true}), (poster::Size{2280, 3230}));
    EXPECT_EQ(poster::imageArea(2400, 3400, {5, 5, false}), (poster::Size{2400, 3400}));
    EXPECT_EQ(poster::imageArea(2400, 3400, {10, 0, true}), (poster::Size{2160, 3400}));
    // Halves go to the even neighbour: 95 % of 2410 is 2289.5.
    EXPECT_EQ(poster::imageArea(2410, 2430, {5, 5, true}), (poster::Size{2290, 2308}));
}

// A spin edit as the layout sees it: clamped to its range, shown with 8 decimals, and a change
// event only when the shown text changes.
struct SizeEdit {
    double value = 1.0;
    QString text = QStringLiteral("1.00000000");
    // Returns whether the shown text changed, since that decides a change event; a value that
    // clamps or formats to the current text returns false and leaves the edit as it was.
    bool write(double v)
    {
        v = std::clamp(v, 0.1, 100.0);
        const QString t = QString::number(v, 'f', 8);
        if (t == text)
            return false;
        text = t;
        // The value is read back from the text, so the layout sees it cut to 8 decimals, as the
        // form would.
        value = t.toDouble();
        return true;
    }
};

// The form's side of the layout, so that the nested run through the change event is real.
struct LayoutHarness {
    LayoutInputs in;
    LayoutFields fields;
    SizeEdit breit;
    SizeEdit hoch;
    // Set only while the layout writes the coupled edit, so that edit's change event starts no run
    // of its own.
    bool inLayoutUpdate = false;
    bool widthEditedLast = false;
    int runs = 0;
    int coupledWrites = 0;

    // A 320 x 200 picture on a 2400 x 3400 page with 5 % margins gives an image area of 2280 x
    // 3230, with the aspect kept.
    LayoutHarness()
    {
        in.pictureWidth = 320;
        in.pictureHeight = 200;
        in.pageWidth = 2400;
        in.pageHeight = 3400;
        in.glue = {5, 5, true};
        in.keepAspect = true;
    }

    SizeEdit& own(LayoutDimension d) { return d == LayoutDimension::Width ? breit : hoch; }
    SizeEdit& other(LayoutDimension d) { return d == LayoutDimension::Width ? hoch : breit; }

    void change(LayoutDimension d)
    {
        // This is the same event path as typing, so a write from inside the coupled callback ends
        // here without counting a run.
        if (inLayoutUpdate)
            return;
        ++runs;
        widthEditedLast = d == LayoutDimension::Width;
        poster::LayoutEdits edits;
        // The fill-sheets write stores the fields the run has so far before writing, so a nested
        // run started by the changed text begins from them.
        edits.writeWholeSheets = [this, d](const LayoutFields& f, double whole) {
            fields = f;
            if (own(d).write(whole))
                change(d);
            // Hands back the stored fields, which a nested run may have replaced; the outer run
            // carries on from these.
            return fields;
        };
        // The coupled write goes into the other edit with the guard set. It hands back that edit's
        // value after clamping and 8-decimal rounding, and that value is what the layout keeps.
        edits.writeCoupled = [this, d](double v) {
            ++coupledWrites;
            inLayoutUpdate = true;
            if (other(d).write(v))
                change(d == LayoutDimension::Width ? LayoutDimension::Height
                                                   : LayoutDimension::Width);
            inLayoutUpdate = false;
            return other(d).value;
        };
        // The run reads the edited size from the edit's value, not from what was typed, so
        // clamping already applies.
        fields = poster::runLayout(d, in, fields, own(d).value, edits);
    }

    void type(LayoutDimension d, double v)
    {
        if (own(d).write(v))
            change(d);
    }
};

TEST(Layout, WidthGivesTheCoupledHeightFromTheImageAreasShape)
{
    LayoutHarness h;
    h.type(LayoutDimension::Width, 2.0);
    // Height = 200 x 2.0 / 320 x 2280 / 3230 = 0.88235294 sheets, whose ceiling is 1 sheet down.
    EXPECT_EQ(h.hoch.text, "0.88235294");
    EXPECT_DOUBLE_EQ(h.fields.posterHeightSheets, 0.88235294);
    EXPECT_DOUBLE_EQ(h.fields.posterWidthSheets, 2.0);
    EXPECT_EQ(h.fields.sheetsAcross, 2);
    EXPECT_EQ(h.fields.sheetsDown, 1);
    EXPECT_TRUE(h.widthEditedLast);
    EXPECT_EQ(h.runs, 1);
}

TEST(Layout, NoGlueAtEdgeDependsOnThePreviousSheetCount)
{
    // The first height is 200 x 2.025 / 320 x 2280 / 3230 - 0.05; a previous count of 2 gives
    // 0.025 more, so the count from before the run enters the coupled term.
    for (const auto& [previousDown, height] : {std::pair{1, "0.84338235"}, std::pair{2, "0.86838235"}}) {
        LayoutHarness h;
        h.in.noGlueAtEdge = true;
        h.fields.sheetsDown = previousDown;
        h.type(LayoutDimension::Width, 2.0);
        EXPECT_EQ(h.hoch.text, height) << "previous SheetsDown " << previousDown;
        EXPECT_EQ(h.fields.sheetsDown, 1);
    }
}

TEST(Layout, GlueTermCountsOnNoGlueAtEdgeEvenWithTheGlueMarginOff)
{
    LayoutHarness h;
    h.in.noGlueAtEdge = true;
    h.in.glue.on = false;
    h.type(LayoutDimension::Width, 2.0);
    // Image area 2400 x 3400: 200 x 2.025 / 320 x 2400 / 3400 - 0.05.
    const double expected = 200 * 2.025 / 320 * 2400.0 / 3400 - 0.05;
    EXPECT_EQ(h.hoch.text, QString::number(expected, 'f', 8));
}

// Halves go to the even neighbour (2.5 to 2, 3.5 to 4), and sizes below one sheet become 1.
TEST(Layout, FillSheetsRoundsTheEditedSizeToWholeSheets)
{
    const struct {
        double typed;
        const char* shown;
        int across;
    } cases[] = {{2.5, "2.00000000", 2}, {3.5, "4.00000000", 4}, {0.3, "1.00000000", 1},
                 {0.4, "1.00000000", 1}, {2.0, "2.00000000", 2}};
    for (const auto& c : cases) {
        LayoutHarness h;
        h.in.fillSheets = true;
        h.type(LayoutDimension::Width, c.typed);
        EXPECT_EQ(h.breit.text, c.shown) << c.typed;
        EXPECT_DOUBLE_EQ(h.fields.posterWidthSheets, double(c.across)) << c.typed;
        EXPECT_EQ(h.fields.sheetsAcross, c.across) << c.typed;
    }
}

TEST(Layout, FillSheetsRunsOnceMoreNestedWhenTheEditChanges)
{
    LayoutHarness h;
    h.in.fillSheets = true;
    h.type(LayoutDimension::Width, 2.5);
    EXPECT_EQ(h.runs, 2); // the write of 2 raised the change event
    EXPECT_EQ(h.hoch.text, "0.88235294");

    LayoutHarness whole;
    whole.in.fillSheets = true;
    whole.type(LayoutDimension::Width, 3.0);
    EXPECT_EQ(whole.runs, 1); // 3 is shown as it is: no nested run
    EXPECT_DOUBLE_EQ(whole.fields.posterWidthSheets, 3.0);
}

TEST(Layout, FillSheetsOuterRunContinuesWithWhatTheNestedRunLeft)
{
    // With NoGlueAtEdge the coupled term reads the other count: the nested run changes it from 5
    // to 1, and the outer run must use 1, as the nested run left it.
    LayoutHarness h;
    h.in.fillSheets = true;
    h.in.noGlueAtEdge = true;
    h.fields.sheetsDown = 5;
    h.type(LayoutDimension::Width, 2.4);
    EXPECT_EQ(h.runs, 2);
    EXPECT_EQ(h.hoch.text, "0.84338235");
}

TEST(Layout, CoupledSizeIsClampedByItsEdit)
{
    LayoutHarness tall;
    tall.in.pictureWidth = 10;
    tall.in.pictureHeight = 4000;
    // 4000 x 2.0 / 10 x 2280 / 3230 is far above 100, so the height edit clamps to its maximum and
    // the sheet count follows the clamped value.
    tall.type(LayoutDimension::Width, 2.0);
    EXPECT_EQ(tall.hoch.text, "100.00000000");
    EXPECT_EQ(tall.fields.sheetsDown, 100);

    LayoutHarness flat;
    flat.in.pictureWidth = 4000;
    flat.in.pictureHeight = 10;
    // The coupled height falls below 0.1 and is raised to it; the field takes the value the edit
    // returned.
    flat.type(LayoutDimension::Width, 1.5);
    EXPECT_EQ(flat.hoch.text, "0.10000000");
    EXPECT_DOUBLE_EQ(flat.fields.posterHeightSheets, 0.1);
    EXPECT_EQ(flat.fields.sheetsDown, 1);
}

TEST(Layout, HeightEditCouplesTheWidthWithoutASecondRun)
{
    LayoutHarness h;
    h.type(LayoutDimension::Height, 2.0);
    // Width = 320 x 2.0 / 200 x 3230 / 2280, about 4.53 sheets, so 5 across. The guard stops the
    // other edit's change event, leaving one run and one coupled write.
    const double width = 320 * 2.0 / 200 * 3230 / 2280;
    EXPECT_EQ(h.breit.text, QString::number(width, 'f', 8));
    EXPECT_EQ(h.fields.sheetsAcross, 5); // 4.53333333 sheets
    EXPECT_EQ(h.fields.sheetsDown, 2);
    EXPECT_FALSE(h.widthEditedLast);
    EXPECT_EQ(h.runs, 1);
    EXPECT_EQ(h.coupledWrites, 1);
}

TEST(Layout, WithoutKeepAspectTheOtherDimensionStays)
{
    LayoutHarness h;
    h.in.keepAspect = false;
    h.fields.posterHeightSheets = 3.7;
    h.fields.sheetsDown = 4;
    h.hoch.write(3.7);
    h.type(LayoutDimension::Width, 2.0);
    EXPECT_EQ(h.hoch.text, "3.70000000");
    EXPECT_DOUBLE_EQ(h.fields.posterHeightSheets, 3.7);
    EXPECT_EQ(h.fields.sheetsDown, 4);
    EXPECT_EQ(h.fields.sheetsAcross, 2);
    // Without keeping the aspect, no coupled write happens at all.
    EXPECT_EQ(h.coupledWrites, 0);
}

} // namespace
