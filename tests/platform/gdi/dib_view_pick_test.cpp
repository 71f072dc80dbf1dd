// Picking pixels out of a bitmap by lists of columns and rows, as a printer page reduces a
// picture: every pick is the pixel it names, repeated and out-of-order picks included, and what
// lies outside the bitmap or its given rows is transparent.
#include <gtest/gtest.h>

#include "platform/gdi/dib_view.h"
#include "platform/gdi/dib_fixture.h"

namespace {

std::uint32_t pattern(int x, int y, int bitCount)
{
    return bitCount == 24 ? std::uint32_t(x * 40 + y * 7) * 0x010203u & 0xFFFFFFu
                          : std::uint32_t(x + 3 * y) % (1u << bitCount);
}

} // namespace

class DibViewPick : public ::testing::TestWithParam<int> {};

TEST_P(DibViewPick, EveryPickIsThePixelItNames)
{
    const int bits = GetParam();
    const gdi::test::TestDib dib = gdi::test::makeDib(13, 9, bits, [bits](int x, int y) { return pattern(x, y, bits); });
    const auto view = gdi::DibView::make(dib.info(), dib.bits.data(), gdi::DIB_RGB_COLORS);
    ASSERT_TRUE(view);
    const std::vector<int> columns{12, 0, 0, 5, 7, 6};
    const std::vector<int> rows{8, 3, 3, 0};
    const QImage picked = view->pick(columns, rows);
    ASSERT_EQ(picked.size(), QSize(6, 4));
    EXPECT_FALSE(picked.hasAlphaChannel());
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(picked.pixel(i, j), view->pixel(columns[std::size_t(i)], rows[std::size_t(j)])) << i << "," << j;
}

TEST_P(DibViewPick, OutsideThePictureOrItsRowsIsTransparent)
{
    const int bits = GetParam();
    const gdi::test::TestDib dib = gdi::test::makeDib(5, 6, bits, [bits](int x, int y) { return pattern(x, y, bits); });
    // Only stored rows 2 and 3 (rows 2 and 3 from the top of six) are given.
    const std::int64_t stride = dib.stride;
    const auto view = gdi::DibView::make(dib.info(), dib.bits.data() + 2 * stride, gdi::DIB_RGB_COLORS, 2, 2);
    ASSERT_TRUE(view);
    const QImage picked = view->pick({-1, 0, 4, 5}, {2, 0, 3, 6});
    ASSERT_EQ(picked.size(), QSize(4, 4));
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) {
            const bool shown = (i == 1 || i == 2) && (j == 0 || j == 2);
            EXPECT_EQ(qAlpha(picked.pixel(i, j)), shown ? 255 : 0) << i << "," << j;
        }
    EXPECT_EQ(picked.pixel(1, 0), view->pixel(0, 2));
    EXPECT_EQ(picked.pixel(2, 2), view->pixel(4, 3));
}

INSTANTIATE_TEST_SUITE_P(Depths, DibViewPick, ::testing::Values(1, 4, 8, 24));
