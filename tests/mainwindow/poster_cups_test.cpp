// A 2 x 2 poster through the real print system: the test queue of scripts/cups-start.sh
// receives four pages at its paper size, each with its quarter of the picture and the cut lines
// where the sheet's place in the poster asks for them.
#include <QPrinterInfo>

#include "platform/gdi/gdi.h"
#include "platform/printer/print_fixture.h"
#include "platform/vcl/picture_button.h"
#include "platform/vcl/spin_edit.h"
#include "poster_fixture.h"

namespace {

bool near(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance
           && std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

} // namespace

class PosterCupsTest : public PosterWindowTest {
protected:
    void SetUp() override
    {
        if (QPrinterInfo::printerInfo(printtest::QueueName()).isNull())
            GTEST_SKIP() << "no queue " << printtest::QueueName().toStdString()
                         << ": run scripts/cups-start.sh as root";
        PosterWindowTest::SetUp();
        printer::Printer().UseQueue(printtest::QueueName());
        form->UpdatePaperFormat();
        loadQuarters(300, 300);
        form->BreitEd->SetText(QStringLiteral("2"));
        ASSERT_EQ(form->SheetsAcross, 2);
        ASSERT_EQ(form->SheetsDown, 2);
    }
};

TEST_F(PosterCupsTest, FourPagesWithTheirQuartersAndCutLines)
{
    printer::TPrinter& p = printer::Printer();
    const gdi::HDC dc = p.Handle();
    const int dpi = gdi::GetDeviceCaps(dc, gdi::LOGPIXELSX);
    ASSERT_GT(dpi, 0);
    const QPoint offset(gdi::GetDeviceCaps(dc, gdi::PHYSICALOFFSETX),
                        gdi::GetDeviceCaps(dc, gdi::PHYSICALOFFSETY));
    const QSizeF paper(gdi::GetDeviceCaps(dc, gdi::PHYSICALWIDTH) * 72.0 / dpi,
                       gdi::GetDeviceCaps(dc, gdi::PHYSICALHEIGHT) * 72.0 / dpi);

    // The queue names its files after the job's title, and the poster's title is fixed: an
    // earlier poster's file would be overwritten, not added, so it goes first.
    const QDir out(printtest::QueueOutputFolder());
    for (const QString& old : out.entryList({QStringLiteral("Murvello_Poster*.pdf")}, QDir::Files))
        QFile::remove(out.filePath(old));
    const printtest::QueueOutputWatch watch;
    form->PrintBtnClick(form->GoBtn1);
    EXPECT_TRUE(boxes.empty());
    const QString pdf = watch.waitForNewPdf(QStringLiteral("Murvello Poster"));
    ASSERT_FALSE(pdf.isEmpty()) << "no PDF arrived in " << printtest::QueueOutputFolder().toStdString();
    const printtest::PdfInfo info = printtest::ReadPdfInfo(pdf);
    // Only the corner of each sheet is rendered, at the printer's resolution, from the top-left
    // corner of the printable page.
    const std::vector<QImage> sheets =
        printtest::RenderPdf(pdf, dpi, printtest::Renderer::Poppler, QRect(offset, QSize(400, 400)));
    QFile::remove(pdf);
    ASSERT_TRUE(info.ok);
    EXPECT_EQ(info.pages, 4);
    EXPECT_NEAR(info.pageSize.width(), paper.width(), 1.0);
    EXPECT_NEAR(info.pageSize.height(), paper.height(), 1.0);
    ASSERT_EQ(sheets.size(), 4u);

    const QRgb quarters[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFF00};
    const bool topLine[] = {false, false, true, true};
    const bool leftLine[] = {false, true, false, true};
    for (std::size_t i = 0; i < 4; ++i) {
        const QImage& s = sheets[i];
        auto at = [&](int x, int y) { return s.pixel(x, y); };
        ASSERT_EQ(s.size(), QSize(400, 400)) << "sheet " << i;
        EXPECT_TRUE(near(at(300, 300), quarters[i], 40))
            << "sheet " << i << " shows the wrong quarter: " << std::hex << at(300, 300);
        // The picture's colours are pure primaries and yellow: black or white is a guide line.
        auto line = [&](int x, int y) {
            return near(at(x, y), 0xFF000000, 60) || near(at(x, y), 0xFFFFFFFF, 60);
        };
        EXPECT_EQ(line(10, 0) && line(10, 1), topLine[i]) << "sheet " << i;
        EXPECT_EQ(line(0, 10) && line(1, 10), leftLine[i]) << "sheet " << i;
        EXPECT_FALSE(line(10, 4)) << "sheet " << i << ": lines are 2 pixels wide";
    }
}
