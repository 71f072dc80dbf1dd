#include <gtest/gtest.h>

#include "poster/margin_notes.h"

namespace {

TEST(MarginNotes, TextIs37Characters)
{
    EXPECT_EQ(poster::marginNoteText(), QStringLiteral("Rand für Klebstoff, NICHT abschneiden"));
    EXPECT_EQ(poster::marginNoteText().size(), 37);
}

TEST(MarginNotes, FontHeightIsThreeTenthsOfTheBottomMargin)
{
    EXPECT_EQ(poster::noteFontHeight(3400, 3230), 51);
    EXPECT_EQ(poster::noteFontHeight(3400, 3400), 0); // a bottom margin of 0 %
    EXPECT_EQ(poster::noteFontHeight(3400, 3060), 102);
    EXPECT_EQ(poster::noteFontHeight(100, 97), 0); // 0.9 truncates
}

TEST(MarginNotes, BottomNoteCentredInTheMarginNeverAboveIt)
{
    EXPECT_EQ(poster::bottomNotePosition(2400, 3400, 3230, 900, 51),
              (poster::NotePoint{750, (170 - 51) / 2 + 3230}));
    // Text taller than the margin would start above it: it starts at the margin.
    EXPECT_EQ(poster::bottomNotePosition(2400, 3400, 3230, 900, 200).y, 3230);
    // No bottom margin: the note sits at y = PH, outside the page.
    EXPECT_EQ(poster::bottomNotePosition(2400, 3400, 3400, 0, 0), (poster::NotePoint{1200, 3400}));
    // Text wider than the page: x goes negative, as centring gives.
    EXPECT_EQ(poster::bottomNotePosition(100, 3400, 3230, 301, 51).x, -100);
}

TEST(MarginNotes, RightNoteColumnCentredOnThePage)
{
    std::vector<int> heights(37, 51);
    heights[4] = 40; // the blank after "Rand"
    const poster::RightNoteColumn c = poster::rightNoteColumn(2400, 3400, 2280, 14, 51, heights);
    EXPECT_EQ(c.x, (120 - 14) / 2 + 2280);
    ASSERT_EQ(c.ys.size(), 37u);
    EXPECT_EQ(c.ys[0], (3400 - 51 * 37) / 2);
    EXPECT_EQ(c.ys[1], c.ys[0] + 51);
    EXPECT_EQ(c.ys[5], c.ys[4] + 40); // lower by the height of the character before
    // A blank wider than the margin: never left of the image area.
    EXPECT_EQ(poster::rightNoteColumn(2400, 3400, 2400, 14, 51, heights).x, 2400);
    // A column taller than the page starts above it.
    EXPECT_LT(poster::rightNoteColumn(2400, 3400, 2160, 14, 102, heights).ys[0], 0);
}

} // namespace
