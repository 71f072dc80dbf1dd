// The pieces of PDF syntax: numbers as PDF writes them, titles that survive any character, paths
// and Flate data that zlib reads back.
#include <gtest/gtest.h>

#include <QPainterPath>
#include <QtEndian>

#include "platform/printer/pdf_syntax.h"
#include "support/case_names.h"

namespace {

using printer::PdfNumber;

struct NumberCase {
    double value;
    const char* text;
};

class PdfNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(PdfNumberTest, SixDecimalsAtMostWithoutExponentOrTrailingZeros)
{
    EXPECT_EQ(PdfNumber(GetParam().value), QByteArray(GetParam().text));
}

// The cases cover whole numbers (842, and 1e12 written out with no exponent), exact fractions kept
// whole (4709.96875), rounding to six decimals (72/254 = 0.2834645… gives 0.283465), a dropped
// trailing zero (72/300 gives 0.24) and a tiny negative that becomes plain 0, not -0.
INSTANTIATE_TEST_SUITE_P(Numbers, PdfNumberTest,
                         ::testing::Values(NumberCase{842, "842"}, NumberCase{0.015625, "0.015625"},
                                           NumberCase{4709.96875, "4709.96875"}, NumberCase{72.0 / 300, "0.24"},
                                           NumberCase{72.0 / 254, "0.283465"}, NumberCase{-0.0000001, "0"},
                                           NumberCase{-6665.984375, "-6665.984375"}, NumberCase{1e12, "1000000000000"},
                                           NumberCase{160.0 / 255, "0.627451"}),
                         testsupport::CaseNumber());

TEST(PdfSyntax, ATitleIsUtf16WithItsByteOrderMarkInHex)
{
    // Each character becomes four hex digits of its UTF-16 code unit after the feff byte order
    // mark, so parentheses and backslash need no escaping; an empty title still carries the mark.
    EXPECT_EQ(printer::PdfTextString(QStringLiteral("Ä)(\\")), QByteArray("<feff00c40029002800" "5c>"));
    EXPECT_EQ(printer::PdfTextString(QString()), QByteArray("<feff>"));
}

TEST(PdfSyntax, ColoursAreFractionsOf255ThatRoundBackToTheirBytes)
{
    // 160/255 is written 0.627451, and 0.627451 × 255 = 160.000005 rounds back to byte 160.
    EXPECT_EQ(printer::PdfFillColour(gdi::RGB(255, 0, 160)), QByteArray("1 0 0.627451 rg\n"));
}

TEST(PdfSyntax, PathsCloseEverySubpathAndKeepCurves)
{
    QPainterPath path;
    path.moveTo(0, 0);
    path.lineTo(10, 0);
    path.cubicTo(10, 5, 5, 10, 0, 10);
    path.moveTo(20, 20);
    path.lineTo(30, 20.5);
    // The second subpath ends away from its start yet still gets h, and the curve stays one c
    // operator.
    EXPECT_EQ(printer::PdfPathOperators(path),
              QByteArray("0 0 m\n10 0 l\n10 5 5 10 0 10 c\nh\n20 20 m\n30 20.5 l\nh\n"));
    EXPECT_TRUE(printer::PdfPathOperators(QPainterPath()).isEmpty());
}

TEST(PdfSyntax, FlateDataIsAZlibStreamOfTheData)
{
    for (const QByteArray& data : {QByteArray(), QByteArray(100000, 'x'), QByteArray("q 0 0 1 1 re f Q")}) {
        const QByteArray compressed = printer::FlateCompress(data);
        ASSERT_GE(compressed.size(), 2);
        // Bits 0 to 3 of the first byte name the method (8 is deflate); the first two bytes as a
        // big-endian number must be a multiple of 31.
        EXPECT_EQ(quint8(compressed[0]) & 0x0F, 8) << "deflate";
        EXPECT_EQ(((quint8(compressed[0]) << 8) | quint8(compressed[1])) % 31, 0) << "zlib header check";
        // qUncompress reads a zlib stream behind the data's length.
        QByteArray framed(4, '\0');
        qToBigEndian(quint32(data.size()), framed.data());
        EXPECT_EQ(qUncompress(framed + compressed), data);
    }
}

} // namespace
