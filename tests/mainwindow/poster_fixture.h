#pragma once
// The main window on a raster page printer of 2400 x 3400 printable pixels at 300 dots per inch
// (on 2480 x 3508 paper), with pictures loaded through the file list as a user loads them.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "main_form_fixture.h"
#include "platform/printer/printer.h"
#include "platform/vcl/file_lists.h"
#include "platform/zelbrix/zelbrix.h"
#include "support/qstring_print.h"
#include "support/scoped_current_folder.h"

class PosterWindowTest : public MainFormTest {
protected:
    static printer::RasterPageSetup a4Setup()
    {
        printer::RasterPageSetup s;
        s.physicalWidth = 2480;
        s.physicalHeight = 3508;
        s.offsetX = 40;
        s.offsetY = 54;
        s.pageWidth = 2400;
        s.pageHeight = 3400;
        s.dpiX = 300;
        s.dpiY = 300;
        return s;
    }

    printer::RasterPageSetup pageSetup() const override { return a4Setup(); }

    void SetUp() override
    {
        MainFormTest::SetUp();
        // Every box is answered OK and recorded, with whether a job was open when it came.
        vcl::SetMessageBoxResponder([this](const vcl::MessageBoxCall& call) {
            boxes.push_back(call);
            printingAtEachBox.push_back(printer::Printer().Printing());
            return int(vcl::IDOK);
        });
    }

    void TearDown() override
    {
        MainFormTest::TearDown();
        printer::Printer().Abort();
        printer::Printer().UseRasterPages(a4Setup());
    }

    // A 24-bit picture of the given size whose quarters are red, green (top right), blue (bottom
    // left) and yellow, loaded as the user loads a file.
    void loadQuarters(int width, int height)
    {
        TDib dib{};
        newdib(dib, width, height, 24, nullptr, 0);
        ASSERT_NE(dib.Bits, nullptr);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const bool right = x >= width / 2;
                const bool bottom = y >= height / 2;
                const std::uint32_t colour = !right && !bottom ? 0xFF0000u
                                             : right && !bottom ? 0x00FF00u
                                             : !right           ? 0x0000FFu
                                                                : 0xFFFF00u;
                setpixel(dib, x, y, colour);
            }
        load(dib);
    }

    // A 24-bit picture of one colour (0xRRGGBB).
    void loadPlain(int width, int height, std::uint32_t colour)
    {
        TDib dib{};
        newdib(dib, width, height, 24, nullptr, 0);
        ASSERT_NE(dib.Bits, nullptr);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                setpixel(dib, x, y, colour);
        load(dib);
    }

    std::vector<bool> printingAtEachBox;

private:
    void load(TDib dib)
    {
        ASSERT_TRUE(pictures.isValid());
        const QString name = QStringLiteral("picture%1.bmp").arg(++loads);
        const QByteArray file = QFile::encodeName(pictures.filePath(name));
        ASSERT_NE(SaveDib(dib, file.constData(), 3, 0), 0); // BMP: the save filter's first entry
        deldib(dib);
        ASSERT_TRUE(form->DirectoryListBox1->SetDirectory(pictures.path()));
        const int index = form->FileListBox1->Items().indexOf(name);
        ASSERT_GE(index, 0);
        form->FileListBox1->SetItemIndex(index);
        form->FileListBox1DblClick(form->FileListBox1);
    }

    QTemporaryDir pictures;
    // The folder list makes the pictures' folder current; it goes with the fixture.
    testsupport::ScopedCurrentFolder currentFolder;
    int loads = 0;
};
