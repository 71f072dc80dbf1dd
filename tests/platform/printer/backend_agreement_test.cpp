// The print system and the raster pages must agree pixel for pixel on pictures and guide lines:
// the same job goes to a PDF file and to raster pages of the same geometry, and the PDF file,
// rendered at the printer's resolution, must equal the raster pages outside the text.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/gdi/gdi.h"
#include "platform/printer/printer.h"
#include "platform/printer/print_fixture.h"
#include "platform/printer/test_page.h"

namespace {

using printer::TPrinter;

// Copies the PDF printer's sheet size, printable offset, page size and resolution into a raster
// set-up, so the raster pages share its geometry and can be compared pixel for pixel.
printer::RasterPageSetup SetupLike(TPrinter& p)
{
    const gdi::HDC dc = p.Handle();
    printer::RasterPageSetup setup;
    setup.physicalWidth = gdi::GetDeviceCaps(dc, gdi::PHYSICALWIDTH);
    setup.physicalHeight = gdi::GetDeviceCaps(dc, gdi::PHYSICALHEIGHT);
    setup.offsetX = gdi::GetDeviceCaps(dc, gdi::PHYSICALOFFSETX);
    setup.offsetY = gdi::GetDeviceCaps(dc, gdi::PHYSICALOFFSETY);
    setup.pageWidth = p.PageWidth();
    setup.pageHeight = p.PageHeight();
    setup.dpiX = gdi::GetDeviceCaps(dc, gdi::LOGPIXELSX);
    setup.dpiY = gdi::GetDeviceCaps(dc, gdi::LOGPIXELSY);
    return setup;
}

// Pixels of `region` (clipped to both pictures) that differ, with the first one named.
int Differences(const QImage& expected, const QImage& actual, const QRect& region, QString* first,
                const QRect& skip = QRect())
{
    int count = 0;
    // Only pixels inside both images are compared, so a rendered page slightly smaller than the
    // raster page is not read out of range.
    const QRect area = region.intersected(expected.rect()).intersected(actual.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            if (skip.contains(x, y))
                continue;
            const QRgb e = expected.pixel(x, y);
            const QRgb a = actual.pixel(x, y);
            // Alpha is ignored; only red, green and blue must match.
            if (qRed(e) == qRed(a) && qGreen(e) == qGreen(a) && qBlue(e) == qBlue(a))
                continue;
            // Only the first difference is described, with both colours as six hex digits, e.g.
            // "(3, 5): expected ff0000, got fe0000"; later ones are only counted.
            if (count++ == 0)
                *first = QStringLiteral("(%1, %2): expected %3, got %4")
                             .arg(x)
                             .arg(y)
                             .arg(e & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                             .arg(a & 0xFFFFFF, 6, 16, QLatin1Char('0'));
        }
    return count;
}

class BackendAgreement : public ::testing::Test {
protected:
    // The raster printer must take its geometry from `pdf` before either job is printed; the
    // layouts returned for the raster job are discarded, since the same geometry gives the same
    // layout, and dpi and offset are read from `pdf`.
    void SetUp() override
    {
        pdf.UsePdfFile(out.path());
        pdf.Title = QStringLiteral("Vergleich");
        raster.UseRasterPages(SetupLike(pdf));
        layouts = printtest::PrintTestJob(pdf);
        printtest::PrintTestJob(raster);
        ASSERT_EQ(raster.RasterPages().size(), 2u);
        dpi = gdi::GetDeviceCaps(pdf.Handle(), gdi::LOGPIXELSX);
        offset = QPoint(gdi::GetDeviceCaps(pdf.Handle(), gdi::PHYSICALOFFSETX),
                        gdi::GetDeviceCaps(pdf.Handle(), gdi::PHYSICALOFFSETY));
    }

    // Crops a rendered full sheet to the printable page, starting at the physical offset, so its
    // coordinates match those of the raster page.
    QImage printable(const QImage& sheet) const
    {
        return printtest::PrintableArea(sheet, offset.x(), offset.y(), pdf.PageWidth(), pdf.PageHeight());
    }

    QTemporaryDir out;
    TPrinter pdf;
    TPrinter raster;
    std::vector<printtest::TestPage> layouts;
    int dpi = 0;
    QPoint offset;
};

TEST_F(BackendAgreement, PdfRenderedWithoutInterpolationEqualsTheRasterPages)
{
    const printtest::PdfInfo info = printtest::ReadPdfInfo(pdf.PdfFilePath());
    ASSERT_TRUE(info.ok) << pdf.PdfFilePath().toStdString();
    EXPECT_EQ(info.pages, 2);
    const std::vector<QImage> sheets = printtest::RenderPdf(pdf.PdfFilePath(), dpi);
    ASSERT_EQ(sheets.size(), 2u);
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        const QImage page = printable(sheets[i]);
        const QImage& expected = raster.RasterPages()[i];
        // The rendered page may be up to one pixel narrower than the raster page; Differences then
        // compares only the shared columns.
        ASSERT_GE(page.width(), expected.width() - 1);
        QString first;
        // Text is left out of the comparison, widened by 4 pixels on each side: a cell at (100,
        // 200) of 50 x 20 becomes (96, 196) of 58 x 28.
        const QRect skip = layouts[i].text.adjusted(-4, -4, 4, 4);
        EXPECT_EQ(Differences(expected, page, expected.rect(), &first, skip), 0)
            << "page " << i + 1 << ", first at " << first.toStdString();
        // The test page must have drawn something where it says.
        EXPECT_NE(expected.pixel(layouts[i].bigPicture.center()), qRgb(255, 255, 255));
        // These checks on the raster page itself keep two blank pages from passing the comparison
        // above.
        EXPECT_EQ(expected.pixel(layouts[i].guideLines.topLeft()), qRgb(0, 0, 0));
    }
}

TEST_F(BackendAgreement, PopplerAgreesOnLargeEnlargementsLinesAndRectangles)
{
    // Poppler is compared only in chosen regions, each widened by 2 pixels: the big picture,
    // 2-pixel strips along the top and left guide lines, and the filled rectangle.
    const std::vector<QImage> sheets = printtest::RenderPdf(pdf.PdfFilePath(), dpi, printtest::Renderer::Poppler);
    ASSERT_EQ(sheets.size(), 2u);
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        const QImage page = printable(sheets[i]);
        const QImage& expected = raster.RasterPages()[i];
        const printtest::TestPage& layout = layouts[i];
        const QRect lines = layout.guideLines;
        for (const QRect& region : {layout.bigPicture, QRect(lines.left(), lines.top(), lines.width(), 2),
                                    QRect(lines.left(), lines.top(), 2, lines.height()), layout.filled}) {
            QString first;
            EXPECT_EQ(Differences(expected, page, region.adjusted(-2, -2, 2, 2), &first), 0)
                << "page " << i + 1 << ", first at " << first.toStdString();
        }
    }
}

TEST_F(BackendAgreement, TextLandsInItsCell)
{
    const std::vector<QImage> sheets = printtest::RenderPdf(pdf.PdfFilePath(), dpi);
    ASSERT_EQ(sheets.size(), 2u);
    const QImage page = printable(sheets[0]);
    const QRect cell = layouts[0].text;
    int inked = 0;
    int outside = 0;
    // Scans the cell plus a margin of 20 pixels before it and 19 after it (the bounds are
    // exclusive); for a cell with rows 100 to 119 that is rows 80 to 138, and each pixel darker
    // than grey 128 counts as inside or outside.
    for (int y = cell.top() - 20; y < cell.bottom() + 20; ++y)
        for (int x = cell.left() - 20; x < cell.right() + 20; ++x)
            if (qGray(page.pixel(x, y)) < 128)
                (cell.contains(x, y) ? inked : outside)++;
    // More than 200 dark pixels inside and none in the margin show that text was drawn and stayed
    // within its cell.
    EXPECT_GT(inked, 200);
    EXPECT_EQ(outside, 0);
}

} // namespace
