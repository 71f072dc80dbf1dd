// The printer object: device capabilities of each backend, the job's pages, and the errors of
// a job in the wrong state.
#include <gtest/gtest.h>

#include <QDir>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTimer>

#include "platform/gdi/gdi.h"
#include "platform/printer/printer.h"

namespace {

using printer::PrinterError;
using printer::RasterPageSetup;
using printer::TPrinter;

// Every field differs from the others, and dpiX from dpiY, so a capability reporting the wrong
// field shows up.
RasterPageSetup SmallPage()
{
    RasterPageSetup setup;
    setup.physicalWidth = 300;
    setup.physicalHeight = 400;
    setup.offsetX = 12;
    setup.offsetY = 15;
    setup.pageWidth = 270;
    setup.pageHeight = 360;
    setup.dpiX = 72;
    setup.dpiY = 144;
    return setup;
}

TEST(PrinterCaps, RasterPagesReportTheirSetup)
{
    TPrinter p;
    p.UseRasterPages(SmallPage());
    // The device context must report the setup exactly as given, with no rounding or derived
    // margins.
    const gdi::HDC dc = p.Handle();
    EXPECT_EQ(gdi::GetDeviceCaps(dc, gdi::PHYSICALWIDTH), 300);
    EXPECT_EQ(gdi::GetDeviceCaps(dc, gdi::PHYSICALHEIGHT), 400);
    EXPECT_EQ(gdi::GetDeviceCaps(dc, gdi::PHYSICALOFFSETX), 12);
    EXPECT_EQ(gdi::GetDeviceCaps(dc, gdi::PHYSICALOFFSETY), 15);
    EXPECT_EQ(gdi::GetDeviceCaps(dc, gdi::LOGPIXELSX), 72);
    EXPECT_EQ(gdi::GetDeviceCaps(dc, gdi::LOGPIXELSY), 144);
    EXPECT_EQ(gdi::GetDeviceCaps(dc, gdi::HORZRES), 270);
    EXPECT_EQ(gdi::GetDeviceCaps(dc, gdi::VERTRES), 360);
    EXPECT_EQ(gdi::GetDeviceCaps(dc, gdi::BITSPIXEL), 24);
    // Raster pages claim exactly these four capabilities, no more.
    EXPECT_EQ(gdi::GetDeviceCaps(dc, gdi::RASTERCAPS),
              gdi::RC_STRETCHDIB | gdi::RC_DIBTODEV | gdi::RC_BITBLT | gdi::RC_STRETCHBLT);
    EXPECT_EQ(p.PageWidth(), 270);
    EXPECT_EQ(p.PageHeight(), 360);
    EXPECT_EQ(p.Canvas().Handle(), dc);
}

TEST(PrinterCaps, PdfFilePrinterIsA4At300DotsPerInchWithoutMargins)
{
    QTemporaryDir out;
    TPrinter p;
    p.UsePdfFile(out.path());
    const gdi::HDC dc = p.Handle();
    // A4 is 595 x 842 points in a PDF file: 2479.2 x 3508.3 dots at 300 dots per inch.
    EXPECT_EQ(gdi::GetDeviceCaps(dc, gdi::PHYSICALWIDTH), 2479);
    EXPECT_EQ(gdi::GetDeviceCaps(dc, gdi::PHYSICALHEIGHT), 3508);
    EXPECT_EQ(gdi::GetDeviceCaps(dc, gdi::PHYSICALOFFSETX), 0);
    EXPECT_EQ(gdi::GetDeviceCaps(dc, gdi::PHYSICALOFFSETY), 0);
    EXPECT_EQ(gdi::GetDeviceCaps(dc, gdi::LOGPIXELSX), 300);
    EXPECT_EQ(gdi::GetDeviceCaps(dc, gdi::LOGPIXELSY), 300);
    EXPECT_EQ(gdi::GetDeviceCaps(dc, gdi::HORZRES), p.PageWidth());
    EXPECT_EQ(gdi::GetDeviceCaps(dc, gdi::VERTRES), p.PageHeight());
    EXPECT_EQ(p.PageWidth(), 2479);
    EXPECT_EQ(p.PageHeight(), 3508);
    EXPECT_EQ(gdi::GetDeviceCaps(dc, gdi::BITSPIXEL), 24);
    EXPECT_TRUE(gdi::GetDeviceCaps(dc, gdi::RASTERCAPS) & gdi::RC_STRETCHDIB);
    EXPECT_TRUE(p.IsPdfFilePrinter());
}

// The page shrinks by both margins: 72 + 72 points = 600 dots across and 36 + 72 points = 450 dots
// down, within one dot for rounding.
TEST(PrinterCaps, MarginsOfTheQtPrinterBecomeOffsets)
{
    QTemporaryDir out;
    TPrinter p;
    p.UsePdfFile(out.path());
    // 72 points = 300 dots on the left, 36 points = 150 dots at the top.
    p.QtPrinter()->setPageMargins(QMarginsF(72, 36, 72, 72), QPageLayout::Point);
    const gdi::HDC dc = p.Handle();
    EXPECT_EQ(gdi::GetDeviceCaps(dc, gdi::PHYSICALOFFSETX), 300);
    EXPECT_EQ(gdi::GetDeviceCaps(dc, gdi::PHYSICALOFFSETY), 150);
    EXPECT_NEAR(p.PageWidth(), 2479 - 600, 1);
    EXPECT_NEAR(p.PageHeight(), 3508 - 450, 1);
}

// Two NewPage calls and EndDoc give three pages: the page open at EndDoc is kept even when nothing
// was drawn on it.
TEST(PrinterJob, PagesOfAJobAreRecordedInOrder)
{
    TPrinter p;
    p.UseRasterPages(SmallPage());
    EXPECT_FALSE(p.Printing());
    p.BeginDoc();
    EXPECT_TRUE(p.Printing());
    p.Canvas().SetPixel(1, 2, gdi::RGB(255, 0, 0));
    EXPECT_EQ(p.Canvas().GetPixel(1, 2), gdi::RGB(255, 0, 0));
    p.NewPage();
    p.Canvas().SetPixel(3, 4, gdi::RGB(0, 0, 255));
    p.NewPage();
    p.EndDoc();
    EXPECT_FALSE(p.Printing());
    const auto& pages = p.RasterPages();
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[0].size(), QSize(270, 360));
    EXPECT_EQ(pages[0].pixel(1, 2), qRgb(255, 0, 0));
    EXPECT_EQ(pages[1].pixel(1, 2), qRgb(255, 255, 255)); // every page starts white
    EXPECT_EQ(pages[1].pixel(3, 4), qRgb(0, 0, 255));
    EXPECT_EQ(pages[2].pixel(3, 4), qRgb(255, 255, 255));

    // A second job replaces the recorded pages.
    p.BeginDoc();
    // A job with no NewPage still yields its one page.
    p.EndDoc();
    EXPECT_EQ(p.RasterPages().size(), 1u);
}

TEST(PrinterJob, AbortEndsTheJobAndDiscardsItsPages)
{
    TPrinter p;
    p.UseRasterPages(SmallPage());
    p.Abort(); // no job: nothing happens
    p.BeginDoc();
    p.NewPage();
    p.Abort();
    EXPECT_FALSE(p.Printing());
    EXPECT_TRUE(p.RasterPages().empty());
    // After Abort no job is open, so EndDoc throws like any call out of turn.
    EXPECT_THROW(p.EndDoc(), PrinterError);
    p.BeginDoc(); // a new job opens again
    p.EndDoc();
    EXPECT_EQ(p.RasterPages().size(), 1u);
}

// Abort after a page was drawn and finished must still leave the output folder empty.
TEST(PrinterJob, JobAbortedOnThePdfFilePrinterLeavesNoFile)
{
    QTemporaryDir out;
    TPrinter p;
    p.UsePdfFile(out.path());
    p.Title = QStringLiteral("Abgebrochen");
    p.BeginDoc();
    p.Canvas().SetPixel(10, 10, gdi::RGB(0, 0, 0));
    p.NewPage();
    p.Abort();
    EXPECT_FALSE(p.Printing());
    EXPECT_TRUE(QDir(out.path()).entryList(QDir::Files).isEmpty());
}

TEST(PrinterJob, CallsOutOfTurnThrowGermanPrinterErrors)
{
    TPrinter p;
    p.UseRasterPages(SmallPage());
    try {
        p.EndDoc();
        FAIL() << "EndDoc without a job";
    } catch (const PrinterError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Es wird zur Zeit nicht gedruckt."));
    }
    // NewPage without a job throws as well.
    EXPECT_THROW(p.NewPage(), PrinterError);
    p.BeginDoc();
    try {
        p.BeginDoc();
        FAIL() << "BeginDoc twice";
    } catch (const PrinterError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Es wird bereits gedruckt."));
    }
    EXPECT_TRUE(p.Printing()); // the first job is still open
    // The printer cannot be changed under a job.
    EXPECT_THROW(p.UseRasterPages(SmallPage()), PrinterError);
    p.EndDoc();
    EXPECT_EQ(p.RasterPages().size(), 1u);
}

// Window messages are handled between pages, as the old printer's abort procedure did; a print
// request arriving then finds the job open and cannot start a second one inside it.
TEST(PrinterJob, MessagesAreHandledBetweenPagesAndCannotStartASecondJob)
{
    TPrinter p;
    p.UseRasterPages(SmallPage());
    p.BeginDoc();
    int delivered = 0;
    bool secondJobRefused = false;
    // A zero-delay timer only fires when events are processed, so delivered being 1 right after
    // NewPage proves NewPage handles messages.
    QTimer::singleShot(0, [&] {
        ++delivered;
        try {
            p.BeginDoc();
        } catch (const PrinterError&) {
            secondJobRefused = true;
        }
    });
    // The BeginDoc inside the handler meets the open job and throws, and the job carries on.
    p.NewPage();
    EXPECT_EQ(delivered, 1);
    EXPECT_TRUE(secondJobRefused);
    QTimer::singleShot(0, [&] { ++delivered; });
    // EndDoc handles messages too, which the second timer's count shows.
    p.EndDoc();
    EXPECT_EQ(delivered, 2);
    // Two pages: the one NewPage finished and the one EndDoc finished; the refused BeginDoc added
    // none.
    EXPECT_EQ(p.RasterPages().size(), 2u);
}

TEST(PrinterJob, AJobAbortedByAMessageBetweenPagesGetsNoFurtherPage)
{
    TPrinter p;
    p.UseRasterPages(SmallPage());
    p.BeginDoc();
    // Abort runs inside NewPage's message handling; NewPage then throws, the job is closed and no
    // page is kept.
    QTimer::singleShot(0, [&] { p.Abort(); });
    EXPECT_THROW(p.NewPage(), PrinterError);
    EXPECT_FALSE(p.Printing());
    EXPECT_TRUE(p.RasterPages().empty());
}

TEST(PrinterJob, UnknownQueueIsAnError)
{
    TPrinter p;
    // A queue name no printer has is refused at once rather than at BeginDoc.
    EXPECT_THROW(p.UseQueue(QStringLiteral("Kein-solcher-Drucker")), PrinterError);
}

TEST(PrinterJob, DrawingOutsideAJobChangesNothing)
{
    TPrinter p;
    p.UseRasterPages(SmallPage());
    // Outside a job drawing is ignored and GetPixel gives CLR_INVALID, while measuring text still
    // works.
    p.Canvas().SetPixel(1, 1, gdi::RGB(0, 0, 0));
    p.Canvas().Rectangle(0, 0, 50, 50);
    EXPECT_EQ(p.Canvas().GetPixel(1, 1), gdi::CLR_INVALID);
    EXPECT_GT(p.Canvas().TextWidth(QStringLiteral("Rand")), 0);
    p.BeginDoc();
    p.EndDoc();
    // The next job's page is untouched by the drawing done before it.
    EXPECT_EQ(p.RasterPages()[0].pixel(1, 1), qRgb(255, 255, 255));
}

TEST(PrinterJob, PdfPrinterReadsBackOnlyThePixelsItWasGiven)
{
    QTemporaryDir out;
    TPrinter p;
    p.UsePdfFile(out.path());
    p.BeginDoc();
    gdi::Canvas& canvas = p.Canvas();
    // The PDF printer remembers pixels set in this job: GetPixel returns them, white for a pixel
    // never set, CLR_INVALID off the page.
    canvas.SetPixel(5, 6, gdi::RGB(1, 2, 3));
    EXPECT_EQ(canvas.GetPixel(5, 6), gdi::RGB(1, 2, 3));
    EXPECT_EQ(canvas.GetPixel(6, 6), gdi::RGB(255, 255, 255));
    EXPECT_EQ(canvas.GetPixel(-1, 6), gdi::CLR_INVALID);
    p.EndDoc();
}

TEST(PrinterJob, TheDeviceContextOutlivesAChangeOfPrinter)
{
    TPrinter p;
    p.UseRasterPages(SmallPage());
    // The handle stays the same across UseRasterPages, and its capabilities follow the new setup.
    const gdi::HDC dc = p.Handle();
    RasterPageSetup other = SmallPage();
    other.pageWidth = 111;
    p.UseRasterPages(other);
    EXPECT_EQ(p.Handle(), dc);
    EXPECT_EQ(gdi::GetDeviceCaps(dc, gdi::HORZRES), 111);
}

TEST(PrinterJob, GlobalPrinterStartsOnTheDesktopDefault)
{
    // Printer() returns one shared object on every call.
    printer::TPrinter& p = printer::Printer();
    EXPECT_EQ(&p, &printer::Printer());
    p.UseDefaultPrinter();
    // With no desktop default printer the global printer falls back to the PDF file printer;
    // otherwise it takes the default's name.
    if (QPrinterInfo::defaultPrinter().isNull()) {
        EXPECT_TRUE(p.IsPdfFilePrinter());
    } else {
        ASSERT_NE(p.QtPrinter(), nullptr);
        EXPECT_EQ(p.QtPrinter()->printerName(), QPrinterInfo::defaultPrinter().printerName());
        EXPECT_FALSE(p.IsPdfFilePrinter());
    }
    EXPECT_GT(p.PageWidth(), 0);
    EXPECT_GT(gdi::GetDeviceCaps(p.Handle(), gdi::LOGPIXELSX), 0);
}

} // namespace
