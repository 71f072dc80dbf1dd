#include <cstring>
#include <gtest/gtest.h>

#include "retouch/filter_table.h"

namespace {

int weightSum(const TFilterEntry& e)
{
    int sum = 0;
    for (const auto& row : e.Kernel)
        for (int w : row)
            sum += w;
    return sum;
}

} // namespace

// The weights of each entry sum to what its kind of filter needs: the blurs and sharpenings to
// their divisor, the others to 1, 2 or 0; a mistyped weight breaks its sum.
TEST(FilterTable, WeightSumsDivisorsAndBiases)
{
    const struct {
        const char* name;
        int divisor;
        int bias;
        int sum;
    } expected[FilterCount] = {
        {"Weichzeichnen", 9, 0, 9},         {"Schwach Weichzeichnen", 5, 0, 5},
        {"Stark Weichzeichnen", 25, 0, 25}, {"Schärfen", 12, 0, 12},
        {"Stark Schärfen", 36, 0, 36},      {"Grease", 1, 0, 1},
        {"Lithograph", 1, 0, 2},            {"Psychdist", 1, 0, 2},
        {"Ecken hervorheben", 1, 0, 1},     {"Ecken finden", 1, 0, 0},
        {"Ecken horizontal finden", 1, 0, 0}, {"Ecken vertikal finden", 1, 0, 0},
        {"Emboss", 1, 128, 0},              {"Emboss vertikal", 1, 128, 0},
    };
    for (int i = 0; i < FilterCount; ++i) {
        const TFilterEntry& e = FilterTable[i];
        SCOPED_TRACE(expected[i].name);
        EXPECT_STREQ(e.FilterName, expected[i].name);
        EXPECT_EQ(e.Divisor, expected[i].divisor);
        EXPECT_EQ(e.Bias, expected[i].bias);
        EXPECT_EQ(weightSum(e), expected[i].sum);
        EXPECT_EQ(e.Comment[0], '\0');
    }
}

TEST(FilterTable, EmbossUsesTheEdgeKernels)
{
    EXPECT_EQ(std::memcmp(FilterTable[12].Kernel, FilterTable[10].Kernel, sizeof FilterTable[10].Kernel), 0);
    EXPECT_EQ(std::memcmp(FilterTable[13].Kernel, FilterTable[11].Kernel, sizeof FilterTable[11].Kernel), 0);
    // Rows from the top as listed: the horizontal edge finder weighs the left column -1, the right +1.
    EXPECT_EQ(FilterTable[10].Kernel[1][1], -1);
    EXPECT_EQ(FilterTable[10].Kernel[1][3], 1);
    EXPECT_EQ(FilterTable[11].Kernel[1][2], -1);
    EXPECT_EQ(FilterTable[11].Kernel[3][2], 1);
    EXPECT_EQ(FilterTable[7].Kernel[0][4], -4);
    EXPECT_EQ(FilterTable[6].Kernel[2][2], 98);
}
