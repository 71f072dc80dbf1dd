#include <QLocale>
#include <gtest/gtest.h>

#include "poster/millimetres.h"

namespace {

struct MmCase {
    int px;
    int dpi;
    const char* shown;
};

TEST(Millimetres, DevicePixelsShowWithTheSystemsFactor)
{
    const MmCase cases[] = {
        {2480, 300, "209.85"}, // an A4 page's physical width
        {3508, 300, "296.83"},
        {3510, 300, "297.00"}, // 3510 pixels at 300 dpi are exactly 297 mm by this factor
        {7020, 600, "297.00"},
        {300, 300, "25.38"},   // one inch is 25.3846 mm here, not 25.4
        {0, 300, "0.00"},
        {-50, 300, "-4.23"},   // a driver reporting a negative margin
    };
    for (const MmCase& c : cases)
        EXPECT_EQ(FloatToStr2(double(poster::pixelsToMillimetres(c.px, c.dpi))), c.shown)
            << c.px << " px at " << c.dpi << " dpi";
}

TEST(Millimetres, GlueMarginWidthFollowsThePercentage)
{
    EXPECT_EQ(FloatToStr2(double(poster::glueMarginMillimetres(2400, 5, 300))), "10.15");
    EXPECT_EQ(FloatToStr2(double(poster::glueMarginMillimetres(2400, 10, 300))), "20.31");
    EXPECT_EQ(FloatToStr2(double(poster::glueMarginMillimetres(2400, 0, 300))), "0.00");
    // The percentage is taken before the integer chain: 3 % of 2401 pixels is fractional.
    EXPECT_NEAR(double(poster::glueMarginMillimetres(2401, 3, 300)), 72.03 * 297 / 3510, 1e-9);
}

TEST(FloatToStr2, TwoDecimalsWithAPointWhateverTheLocale)
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(FloatToStr2(25.3846), "25.38");
    EXPECT_EQ(FloatToStr2(1234567.891), "1234567.89");
    EXPECT_EQ(FloatToStr2(-1.5), "-1.50");
    EXPECT_EQ(FloatToStr2(0.004), "0.00");
    EXPECT_EQ(FloatToStr2(-0.004), "0.00");
    EXPECT_EQ(FloatToStr2(2.999), "3.00");
    QLocale::setDefault(saved);
}

} // namespace
