/*
 * Checks the millimetre fields the window fills from the printer's geometry: paper size, the four
 * unprintable margins and both glue margin widths, and that they follow a new resolution, a new
 * percentage and the printer set-up dialog. All are shown with two decimals.
 */
#include <QLineEdit>

#include "platform/gdi/gdi.h"
#include "platform/vcl/picture_button.h"
#include "platform/vcl/spin_edit.h"
#include "poster/millimetres.h"
#include "poster_fixture.h"

using PaperFormatTest = PosterWindowTest;

TEST_F(PaperFormatTest, FieldsShowThePrintersGeometryInMillimetres)
{
    EXPECT_EQ(form->Edit6->text(), "209.85 x 296.83 mm");
    EXPECT_EQ(form->Edit7->text(), "4.57 mm"); // 54 pixels
    EXPECT_EQ(form->Edit8->text(), "3.38 mm"); // 40 pixels
    EXPECT_EQ(form->Edit9->text(), "3.38 mm"); // 2480 - 2400 - 40
    EXPECT_EQ(form->Edit10->text(), "4.57 mm"); // 3508 - 3400 - 54
    // Glue margins are 5 % of the printable page: 120 of 2400 pixels across and 170 of 3400 down,
    // shown in millimetres.
    EXPECT_EQ(form->Edit1->text(), "10.15 mm");
    EXPECT_EQ(form->Edit2->text(), "14.38 mm");
}

TEST_F(PaperFormatTest, NewPercentageChangesOnlyItsWidth)
{
    const QString others[] = {form->Edit6->text(), form->Edit7->text(), form->Edit8->text(),
                              form->Edit9->text(), form->Edit10->text(), form->Edit2->text()};
    // Doubling the across percentage to 10 doubles Edit1's pixels to 240; every other field must
    // stay as it was.
    form->KrandxlEd->SetValue(10);
    EXPECT_EQ(form->Edit1->text(), "20.31 mm");
    const QString now[] = {form->Edit6->text(), form->Edit7->text(), form->Edit8->text(),
                           form->Edit9->text(), form->Edit10->text(), form->Edit2->text()};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(now[i], others[i]);
    form->KrandylEd->SetValue(0);
    EXPECT_EQ(form->Edit2->text(), "0.00 mm");
}

TEST_F(PaperFormatTest, SameMillimetresAtTwiceTheResolution)
{
    // Only the vertical axis moves to 600 dots per inch; the width still converts at 300 and keeps
    // 209.85, while 7020 pixels down give 297.00.
    printer::RasterPageSetup s = a4Setup();
    s.physicalHeight = 7020;
    s.pageHeight = 6800;
    s.offsetY = 0;
    s.dpiY = 600;
    printer::Printer().UseRasterPages(s);
    form->UpdatePaperFormat();
    EXPECT_EQ(form->Edit6->text(), "209.85 x 297.00 mm");
}

// The set-up click refreshes the fields and the layout whether it is confirmed or cancelled; a
// printer that changed meanwhile shows up either way.
class PrinterSetupTest : public PosterWindowTest, public ::testing::WithParamInterface<bool> {
protected:
    printer::SetupDialogResponderScope setupDialogResponder;
};

TEST_P(PrinterSetupTest, FieldsAndLayoutFollowThePrinter)
{
    const bool confirm = GetParam();
    const double heightBefore = form->PosterHeightSheets;
    // The button is shown pressed before the click; the click must reset both the flag and which
    // button is visible.
    form->SetupBtnPressed = true;
    form->SetupBtn->hide();
    form->SetupBtnDown->show();
    int shown = 0;
    // The responder puts a landscape raster page in place while the dialog is open, so the fields
    // must show a printer changed during set-up, whatever the dialog returns.
    printer::SetPrinterSetupDialogResponder([&](QWidget*) {
        ++shown;
        printer::RasterPageSetup landscape = a4Setup();
        std::swap(landscape.physicalWidth, landscape.physicalHeight);
        std::swap(landscape.pageWidth, landscape.pageHeight);
        printer::Printer().UseRasterPages(landscape);
        return confirm;
    });
    form->BitBtn3Click(form->SetupBtn);
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(form->SetupBtnPressed);
    EXPECT_FALSE(form->SetupBtn->isHidden());
    EXPECT_TRUE(form->SetupBtnDown->isHidden());
    // Confirmed, the chosen print-system printer is current; cancelled, the one the responder
    // put in place stays. Either way the fields show the printer that is current now.
    printer::TPrinter& p = printer::Printer();
    EXPECT_EQ(p.QtPrinter() != nullptr, confirm);
    const gdi::HDC dc = p.Handle();
    const int dpiX = gdi::GetDeviceCaps(dc, gdi::LOGPIXELSX);
    const int dpiY = gdi::GetDeviceCaps(dc, gdi::LOGPIXELSY);
    // The expected paper field is built from the current device the same way, so it holds for
    // whichever printer a confirmed dialog leaves current.
    const QString paper =
        FloatToStr2(double(poster::pixelsToMillimetres(gdi::GetDeviceCaps(dc, gdi::PHYSICALWIDTH), dpiX)))
        + " x "
        + FloatToStr2(double(poster::pixelsToMillimetres(gdi::GetDeviceCaps(dc, gdi::PHYSICALHEIGHT), dpiY)))
        + " mm";
    EXPECT_EQ(form->Edit6->text(), paper);
    EXPECT_EQ(form->Edit1->text(),
              FloatToStr2(double(poster::glueMarginMillimetres(p.PageWidth(), 5, dpiX))) + " mm");
    if (!confirm) {
        // Cancelled, the landscape raster page stays, so the portrait field's width and height
        // appear swapped.
        EXPECT_EQ(form->Edit6->text(), "296.83 x 209.85 mm");
    }
    EXPECT_NE(form->PosterHeightSheets, heightBefore); // laid out for the new page shape
}

// Runs the set-up test once cancelled (false) and once confirmed (true).
INSTANTIATE_TEST_SUITE_P(ConfirmedOrCancelled, PrinterSetupTest, ::testing::Bool());
