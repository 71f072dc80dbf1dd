// A job through the real print system: the test queue of scripts/cups-start.sh (cups-pdf)
// receives two pages with pictures and guide lines; the PDF file it writes must hold the pages
// at the queue's paper size with the pictures and lines where they were drawn.
#include <gtest/gtest.h>

#include <QFile>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/gdi/gdi.h"
#include "platform/printer/print_fixture.h"
#include "platform/printer/printer.h"
#include "platform/printer/test_page.h"

namespace {

using printer::TPrinter;

bool ColourNear(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance
           && std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

class CupsRoundTrip : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QPrinterInfo::printerInfo(printtest::QueueName()).isNull())
            GTEST_SKIP() << "no queue " << printtest::QueueName().toStdString()
                         << ": run scripts/cups-start.sh as root";
        p.UseQueue(printtest::QueueName());
        // The test queue prints up to the paper's edge; a page with margins, as the set-up dialog
        // lets the user choose, shows where the printable page ends.
        p.QtPrinter()->setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Point);
        title = printtest::QueueOutputWatch::UniqueTitle(QStringLiteral("Murvello Test"));
        p.Title = title;
    }

    TPrinter p;
    QString title;
};

TEST_F(CupsRoundTrip, TwoPagesArriveWithPicturesAndLinesInPlace)
{
    const gdi::HDC dc = p.Handle();
    const int dpi = gdi::GetDeviceCaps(dc, gdi::LOGPIXELSX);
    const QPoint offset(gdi::GetDeviceCaps(dc, gdi::PHYSICALOFFSETX), gdi::GetDeviceCaps(dc, gdi::PHYSICALOFFSETY));
    const QSizeF paper(gdi::GetDeviceCaps(dc, gdi::PHYSICALWIDTH) * 72.0 / dpi,
                       gdi::GetDeviceCaps(dc, gdi::PHYSICALHEIGHT) * 72.0 / dpi);
    ASSERT_GT(dpi, 0);

    const printtest::QueueOutputWatch watch;
    const std::vector<printtest::TestPage> layouts = printtest::PrintTestJob(p);

    const QString pdf = watch.waitForNewPdf(title);
    ASSERT_FALSE(pdf.isEmpty()) << "no PDF arrived in " << printtest::QueueOutputFolder().toStdString();
    const printtest::PdfInfo info = printtest::ReadPdfInfo(pdf);
    const std::vector<QImage> sheets = printtest::RenderPdf(pdf, dpi, printtest::Renderer::Poppler,
                                                            QRect(offset, QSize(1300, 1300)));
    // Around the right edge of the printable page, where a picture runs over it.
    const QRect edge(offset.x() + p.PageWidth() - 100, offset.y() + 250, 300, 200);
    const std::vector<QImage> edges = printtest::RenderPdf(pdf, dpi, printtest::Renderer::Poppler, edge);
    QFile::remove(pdf);
    ASSERT_TRUE(info.ok);
    EXPECT_EQ(info.pages, 2);
    EXPECT_NEAR(info.pageSize.width(), paper.width(), 1.0);
    EXPECT_NEAR(info.pageSize.height(), paper.height(), 1.0);

    // Only the corner of each sheet that holds the test page is rendered, at the printer's
    // resolution.
    ASSERT_EQ(sheets.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const QImage& sheet = sheets[i];
        const printtest::TestPage& layout = layouts[i];
        // The print system may recompress the picture: its pixels are compared with a margin,
        // inside the 5 x 6 device pixels of each picture pixel.
        const QImage picture = printtest::TestPicture(16, 12, int(i));
        int wrong = 0;
        for (int sy = 0; sy < 12; ++sy)
            for (int sx = 0; sx < 16; ++sx) {
                const QPoint at = layout.bigPicture.topLeft() + QPoint(5 * sx + 2, 6 * sy + 3);
                if (!ColourNear(sheet.pixel(at), picture.pixel(sx, sy), 24))
                    ++wrong;
            }
        EXPECT_EQ(wrong, 0) << "page " << i + 1;
        EXPECT_TRUE(ColourNear(sheet.pixel(layout.bigPicture.topLeft() - QPoint(3, 3)), qRgb(255, 255, 255), 8));
        EXPECT_TRUE(ColourNear(sheet.pixel(layout.bigPicture.bottomRight() + QPoint(3, 3)), qRgb(255, 255, 255), 8));
        // The first dash of the guide lines, black, 2 pixels wide, and the gap after it.
        const QPoint lines = layout.guideLines.topLeft();
        EXPECT_TRUE(ColourNear(sheet.pixel(lines + QPoint(4, 0)), qRgb(0, 0, 0), 8)) << "page " << i + 1;
        EXPECT_TRUE(ColourNear(sheet.pixel(lines + QPoint(4, 1)), qRgb(0, 0, 0), 8));
        EXPECT_TRUE(ColourNear(sheet.pixel(lines + QPoint(4, 3)), qRgb(255, 255, 255), 8));
        EXPECT_TRUE(ColourNear(sheet.pixel(lines + QPoint(15, 0)), qRgb(255, 255, 255), 8));
        // The left line goes on with the count of the 700 positions of the top line: its first
        // dash covers the positions 19 to 28 down, black after 24 flips of the colour.
        EXPECT_TRUE(ColourNear(sheet.pixel(lines + QPoint(1, 20)), qRgb(0, 0, 0), 8));
        EXPECT_TRUE(ColourNear(sheet.pixel(lines + QPoint(1, 10)), qRgb(255, 255, 255), 8));
        EXPECT_TRUE(ColourNear(sheet.pixel(layout.filled.center()), qRgb(200, 230, 0), 8));

        // The picture cut by the right edge: drawn up to the edge, the margin beyond stays blank.
        ASSERT_EQ(edges.size(), 2u);
        const QPoint inside = layout.pictures.back().topLeft() + QPoint(27, 20) - edge.topLeft() + offset;
        EXPECT_FALSE(ColourNear(edges[i].pixel(inside), qRgb(255, 255, 255), 8)) << "page " << i + 1;
        // (The queue's margins are not whole pixels: the edge pixel itself may be mixed.)
        for (int k = 2; k < 34; k += 3)
            EXPECT_TRUE(ColourNear(edges[i].pixel(inside + QPoint(3 + k, 0)), qRgb(255, 255, 255), 8))
                << "page " << i + 1 << ", " << k << " pixels into the margin";
    }
}

TEST_F(CupsRoundTrip, AnAbortedJobNeverReachesTheQueue)
{
    const printtest::QueueOutputWatch watch;
    p.BeginDoc();
    printtest::DrawTestPage(p.Canvas(), 0, QSize(p.PageWidth(), p.PageHeight()));
    p.Abort();
    EXPECT_FALSE(p.Printing());
    // The queue prints in order: when a job printed after it has arrived, the aborted one would
    // have arrived before it.
    const QString after = title + QStringLiteral(" danach");
    p.Title = after;
    p.BeginDoc();
    p.EndDoc();
    const QString pdf = watch.waitForNewPdf(after);
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_EQ(printtest::ReadPdfInfo(pdf).pages, 1);
    EXPECT_EQ(watch.newPdfs(title), QStringList{pdf}); // the later job's file only
    for (const QString& file : watch.newPdfs(title))
        QFile::remove(file);
}

} // namespace
