#include <gtest/gtest.h>

#include "poster/print_plan.h"

namespace {

using poster::SheetIndex;

TEST(SheetOrder, RowByRowOrColumnByColumn)
{
    const std::vector<SheetIndex> rows{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}};
    const std::vector<SheetIndex> columns{{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}};
    EXPECT_EQ(poster::sheetOrder(3, 2, true), rows);
    EXPECT_EQ(poster::sheetOrder(3, 2, false), columns);
    EXPECT_EQ(poster::sheetOrder(1, 1, false), (std::vector<SheetIndex>{{0, 0}}));
    EXPECT_EQ(poster::sheetOrder(100, 100, true).size(), 10000u);
}

TEST(SheetSkipped, OnlySwitchedOffSheetsWhenTheyAreToBeLeftOut)
{
    EXPECT_FALSE(poster::sheetSkipped(true, true));
    EXPECT_FALSE(poster::sheetSkipped(true, false));
    EXPECT_TRUE(poster::sheetSkipped(false, true));
    EXPECT_FALSE(poster::sheetSkipped(false, false));
}

TEST(SheetGetsNotes, InnerSheetsWithAGlueMargin)
{
    EXPECT_TRUE(poster::sheetGetsNotes(true, {0, 0}, 2, 2));
    EXPECT_FALSE(poster::sheetGetsNotes(true, {1, 0}, 2, 2));
    EXPECT_FALSE(poster::sheetGetsNotes(true, {0, 1}, 2, 2));
    EXPECT_FALSE(poster::sheetGetsNotes(true, {1, 1}, 2, 2));
    EXPECT_FALSE(poster::sheetGetsNotes(false, {0, 0}, 2, 2));
    // One sheet high or one sheet wide: no notes anywhere.
    for (int col = 0; col < 5; ++col)
        EXPECT_FALSE(poster::sheetGetsNotes(true, {col, 0}, 5, 1));
    for (int row = 0; row < 5; ++row)
        EXPECT_FALSE(poster::sheetGetsNotes(true, {0, row}, 1, 5));
}

} // namespace
