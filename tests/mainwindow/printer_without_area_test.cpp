// A printer whose printable area has no width or no height would get blank sheets: the poster
// and the passport sheet are refused before a job opens, with a message naming the printer.
#include <QProgressBar>

#include "no_printable_area_text.h"
#include "platform/vcl/picture_button.h"
#include "platform/vcl/spin_edit.h"
#include "poster_fixture.h"

TEST_F(PosterWindowTest, APrinterWithoutPrintableAreaRefusesBothPrintsNamingIt)
{
    const struct {
        const char* name;
        int pageWidth, pageHeight;
    } printers[] = {
        {"no area", 0, 0},
        {"no width", 0, 3400},
        {"no height", 2400, 0},
        {"inverted", -2000, -2800},
    };
    loadQuarters(300, 300);
    form->BreitEd->SetText(QStringLiteral("2"));
    ASSERT_EQ(form->SheetsAcross * form->SheetsDown, 4);
    for (const auto& p : printers) {
        SCOPED_TRACE(p.name);
        printer::RasterPageSetup setup = a4Setup();
        setup.pageWidth = p.pageWidth;
        setup.pageHeight = p.pageHeight;
        printer::Printer().UseRasterPages(setup);
        for (const bool passport : {false, true}) {
            SCOPED_TRACE(passport ? "passport sheet" : "poster");
            boxes.clear();
            printingAtEachBox.clear();
            if (passport)
                form->PassDruckClick(form->GoBtn2);
            else
                form->PrintBtnClick(form->GoBtn1);
            EXPECT_TRUE(printer::Printer().RasterPages().empty());
            EXPECT_FALSE(printer::Printer().Printing());
            EXPECT_EQ(form->ProgressBar1->value(), 0);
            EXPECT_EQ(form->Print3Pro->value(), 0);
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, noPrintableAreaText(QStringLiteral("Rasterseiten")));
            EXPECT_EQ(boxes[0].caption, QStringLiteral("Fehler"));
            EXPECT_EQ(boxes[0].icon, vcl::MsgIcon::Error);
            EXPECT_EQ(printingAtEachBox, std::vector<bool>{false});
        }
    }
    // The same window on a printer with a printable area prints both.
    printer::Printer().UseRasterPages(a4Setup());
    boxes.clear();
    form->PrintBtnClick(form->GoBtn1);
    EXPECT_EQ(printer::Printer().RasterPages().size(), 4u);
    form->PassDruckClick(form->GoBtn2);
    EXPECT_EQ(printer::Printer().RasterPages().size(), 1u);
    EXPECT_TRUE(boxes.empty());
}
