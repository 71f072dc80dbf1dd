#pragma once
// The main window on a raster page printer with a printable page of 4760 x 6814 pixels at 600
// dots per inch (A4 at 600 dots per inch less its margins), the passport sheet's settings at
// their designed defaults and its paint box at its designed 341 x 277 pixels.
#include <QImage>
#include <QProgressBar>
#include <vector>

#include "platform/vcl/paint_box.h"
#include "platform/vcl/picture_button.h"
#include "poster_fixture.h"

class PassSheetTest : public PosterWindowTest {
public:
    // The colours of the quarter pictures and of the page.
    static constexpr QRgb kWhite = 0xFFFFFFFF;
    static constexpr QRgb kRed = 0xFFFF0000;
    static constexpr QRgb kGreen = 0xFF00FF00;
    static constexpr QRgb kBlue = 0xFF0000FF;
    static constexpr QRgb kYellow = 0xFFFFFF00;

protected:
    static constexpr int kPageWidth = 4760;
    static constexpr int kPageHeight = 6814;

    static printer::RasterPageSetup passportPrinter()
    {
        printer::RasterPageSetup s;
        s.physicalWidth = 4960;
        s.physicalHeight = 7016;
        s.offsetX = 100;
        s.offsetY = 101;
        s.pageWidth = kPageWidth;
        s.pageHeight = kPageHeight;
        s.dpiX = 600;
        s.dpiY = 600;
        return s;
    }

    void SetUp() override
    {
        PosterWindowTest::SetUp();
        printer::Printer().UseRasterPages(passportPrinter());
        ASSERT_EQ(form->PaintBox3->size(), QSize(341, 277));
    }

    QImage paintPreview()
    {
        form->PaintBox3->Repaint();
        return form->PaintBox3->Picture();
    }

    // Every position the print's bar is set to from now on.
    std::vector<int>& recordPassBar()
    {
        QObject::connect(form->Print3Pro, &QProgressBar::valueChanged,
                         [this](int v) { barValues.push_back(v); });
        return barValues;
    }

    const std::vector<QImage>& printSheet()
    {
        form->PassDruckClick(form->GoBtn2);
        return printer::Printer().RasterPages();
    }

    std::vector<int> barValues;
};
