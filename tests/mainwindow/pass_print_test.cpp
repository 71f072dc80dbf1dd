#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include "image/dib_access.h"
#include "pass_fixture.h"
#include "platform/vcl/picture_button.h"
#include "platform/vcl/spin_edit.h"
#include "poster/passport_size.h"

namespace {

// The photos on a page of quarter pictures: red pixels with white to their left and above.
int photoCount(const QImage& page)
{
    const QImage img = page.convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 1; y < img.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        const QRgb* above = reinterpret_cast<const QRgb*>(img.constScanLine(y - 1));
        for (int x = 1; x < img.width(); ++x)
            if (row[x] == PassSheetTest::kRed && row[x - 1] == PassSheetTest::kWhite &&
                above[x] == PassSheetTest::kWhite)
                ++count;
    }
    return count;
}

// The bar's positions for `placed` photos against a preview count, as they change, then 0.
std::vector<int> steps(int placed, int previewCount)
{
    std::vector<int> v;
    for (int n = 1; n <= placed; ++n) {
        const int position = std::min(n * 100 / previewCount, 100);
        if (v.empty() || v.back() != position)
            v.push_back(position);
    }
    v.push_back(0);
    return v;
}

} // namespace

TEST_F(PassSheetTest, DesignedSheetPrintsFourByEightPhotos)
{
    loadQuarters(320, 200);
    paintPreview();
    ASSERT_EQ(form->PassCopies, 32);
    const auto& bar = recordPassBar();
    const auto& pages = printSheet();

    ASSERT_EQ(pages.size(), 1u);
    const QImage& p = pages[0];
    EXPECT_EQ(p.size(), QSize(kPageWidth, kPageHeight));
    EXPECT_EQ(photoCount(p), 32);
    // The first photo covers (238, 340) to (1190, 935), right and bottom exclusive.
    EXPECT_EQ(p.pixel(238, 340), kRed);
    EXPECT_EQ(p.pixel(1189, 340), kGreen);
    EXPECT_EQ(p.pixel(238, 934), kBlue);
    EXPECT_EQ(p.pixel(1189, 934), kYellow);
    EXPECT_EQ(p.pixel(237, 340), kWhite);
    EXPECT_EQ(p.pixel(238, 339), kWhite);
    EXPECT_EQ(p.pixel(1190, 340), kWhite);
    EXPECT_EQ(p.pixel(238, 935), kWhite);
    // The second photo of the row, and the second row.
    EXPECT_EQ(p.pixel(1284, 340), kWhite);
    EXPECT_EQ(p.pixel(1285, 340), kRed);
    EXPECT_EQ(p.pixel(238, 1070), kWhite);
    EXPECT_EQ(p.pixel(238, 1071), kRed);
    // The last photo ends at (4331, 6052); the page is white all round.
    EXPECT_EQ(p.pixel(4330, 6051), kYellow);
    EXPECT_EQ(p.pixel(4331, 6051), kWhite);
    EXPECT_EQ(p.pixel(0, 0), kWhite);
    EXPECT_EQ(p.pixel(kPageWidth - 1, kPageHeight - 1), kWhite);

    EXPECT_EQ(std::vector<int>(bar.begin(), bar.begin() + 8),
              (std::vector<int>{3, 6, 9, 12, 15, 18, 21, 25}));
    EXPECT_EQ(bar, steps(32, 32));
    EXPECT_EQ(form->Print3Pro->value(), 0);
    EXPECT_FALSE(printer::Printer().Printing());
    EXPECT_TRUE(boxes.empty());
    // The print leaves the fractions of the printer page and the preview's count.
    EXPECT_DOUBLE_EQ(form->PassHeight, poster::passHeightFraction(320, 200, 0.2, kPageWidth, kPageHeight));
    EXPECT_EQ(form->PassCopies, 32);
}

TEST_F(PassSheetTest, WithoutAPreviewCountTheBarJumpsToFull)
{
    loadQuarters(320, 200);
    ASSERT_EQ(form->PassCopies, 0);
    const auto& bar = recordPassBar();
    const auto& pages = printSheet();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(photoCount(pages[0]), 32);
    EXPECT_EQ(bar, (std::vector<int>{100, 0}));
}

TEST_F(PassSheetTest, MorePhotosThanThePreviewCountedShowAFullBar)
{
    loadQuarters(320, 200);
    form->PassCopies = 10;
    const auto& bar = recordPassBar();
    printSheet();
    EXPECT_EQ(bar, steps(32, 10));
    EXPECT_EQ(bar.size(), 11u);
}

// A photo higher than the page less its border leaves the sheet without a photo: the print is
// refused, before a job opens, with the photo's size and the room inside the border. The same
// picture at a width that fits is printed.
TEST_F(PassSheetTest, ASheetThatWouldHoldNoPhotoIsRefusedBeforeAJobOpens)
{
    const QString room = QStringLiteral(", innerhalb des Randes hat die Seite aber nur 181 x 259 mm "
                                        "Platz: Auf dem Blatt wäre kein Bild zu sehen! Wählen Sie "
                                        "eine kleinere Breite, einen kleineren Rand oder ein weniger "
                                        "hohes Bild.");
    const struct {
        int width, height;
        const char* photoWidth;
        const char* photoSize; // null: printed
    } cases[] = {
        {10, 400, "0.2", "40 x 1611 mm"},     {1, 32767, "0.5", "100 x 3299384 mm"},
        {1, 32767, "0.05", "10 x 329938 mm"}, {10, 100, "0.2", "40 x 402 mm"},
        {10, 100, "0.05", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " at " << c.photoWidth);
        printer::Printer().UseRasterPages(passportPrinter());
        loadPlain(c.width, c.height, 0x0000FF);
        form->Breit3ED->SetText(QString::fromLatin1(c.photoWidth));
        paintPreview();
        boxes.clear();
        printingAtEachBox.clear();
        barValues.clear();
        const auto& bar = recordPassBar();
        const auto& pages = printSheet();
        QObject::disconnect(form->Print3Pro, &QProgressBar::valueChanged, nullptr, nullptr);

        EXPECT_FALSE(printer::Printer().Printing());
        EXPECT_EQ(form->Print3Pro->value(), 0);
        EXPECT_TRUE(form->Panel6->isEnabled());
        if (c.photoSize == nullptr) {
            ASSERT_EQ(pages.size(), 1u);
            EXPECT_EQ(pages[0].pixel(238, 340), 0xFF0000FF);
            EXPECT_TRUE(boxes.empty());
            continue;
        }
        EXPECT_TRUE(pages.empty());
        EXPECT_TRUE(bar.empty());
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, QStringLiteral("Ein Paßbild wäre %1 groß").arg(QLatin1String(c.photoSize)) + room);
        EXPECT_EQ(boxes[0].caption, QStringLiteral("Fehler"));
        EXPECT_EQ(boxes[0].icon, vcl::MsgIcon::Error);
        EXPECT_EQ(printingAtEachBox, std::vector<bool>{false});
    }
}

// The PDF file printer writes nothing for such a sheet and says nothing of a file.
TEST_F(PassSheetTest, ASheetWithoutAPhotoWritesNoPdfFile)
{
    loadPlain(1, 32767, 0x0000FF);
    form->Breit3ED->SetText(QStringLiteral("0.05"));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    printer::Printer().UsePdfFile(dir.path());
    form->PassDruckClick(form->GoBtn2);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.startsWith(QStringLiteral("Ein Paßbild wäre "))) << boxes[0].text.toStdString();
    EXPECT_EQ(boxes[0].icon, vcl::MsgIcon::Error);
}

TEST_F(PassSheetTest, ClickResetsTheButton)
{
    loadQuarters(320, 200);
    form->GoBtn2Pressed = true;
    form->GoBtn2->hide();
    form->GoBtn2Down->show();
    printSheet();
    EXPECT_FALSE(form->GoBtn2Pressed);
    EXPECT_FALSE(form->GoBtn2->isHidden());
    EXPECT_TRUE(form->GoBtn2Down->isHidden());
}

// What arrives while the printer runs the event loop: a second request of either print, and a
// change of the settings that repaints the preview (and rewrites its fractions and count). The
// print goes on as it began.
TEST_F(PassSheetTest, RequestsAndPreviewPaintsInsideTheRunChangeNothingOfIt)
{
    loadQuarters(320, 200);
    paintPreview();
    std::vector<bool> panelsEnabled;
    QObject::connect(form->Print3Pro, &QProgressBar::valueChanged, [&](int v) {
        if (v == 3) {
            panelsEnabled.push_back(form->Panel6->isEnabled());
            panelsEnabled.push_back(form->Panel7->isEnabled());
            form->PassDruckClick(form->GoBtn2);
            form->PrintBtnClick(form->GoBtn1);
            form->Breit3ED->SetText(QStringLiteral("0.4"));
        }
    });
    const auto& bar = recordPassBar();
    const auto& pages = printSheet();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(photoCount(pages[0]), 32);
    EXPECT_EQ(pages[0].pixel(1285, 340), kRed);
    EXPECT_EQ(bar, steps(32, 32));
    EXPECT_EQ(panelsEnabled, (std::vector<bool>{false, false}));
    EXPECT_TRUE(form->Panel6->isEnabled());
    EXPECT_TRUE(form->Panel7->isEnabled());
    EXPECT_EQ(form->ProgressBar1->value(), 0);
}

TEST_F(PassSheetTest, APassportRequestInsideAPosterRunIsIgnored)
{
    loadQuarters(320, 200);
    QObject::connect(form->ProgressBar1, &QProgressBar::valueChanged, [&](int v) {
        if (v == 1)
            form->PassDruckClick(form->GoBtn2);
    });
    const auto& bar = recordPassBar();
    form->PrintBtnClick(form->GoBtn1);
    // The poster's sheets alone.
    EXPECT_EQ(printer::Printer().RasterPages().size(),
              std::size_t(form->SheetsAcross * form->SheetsDown));
    EXPECT_TRUE(bar.empty());
}

TEST_F(PassSheetTest, APrinterFailureInsideTheJobAbortsItAndSaysWhy)
{
    loadQuarters(320, 200);
    paintPreview();
    QObject::connect(form->Print3Pro, &QProgressBar::valueChanged, [](int v) {
        if (v == 50)
            throw printer::PrinterError(QStringLiteral("Der Drucker antwortet nicht."));
    });
    const auto& pages = printSheet();
    EXPECT_FALSE(printer::Printer().Printing());
    EXPECT_TRUE(pages.empty()); // the page was discarded
    EXPECT_EQ(form->Print3Pro->value(), 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Der Drucker antwortet nicht.");
    EXPECT_TRUE(form->Panel6->isEnabled());

    QObject::disconnect(form->Print3Pro, &QProgressBar::valueChanged, nullptr, nullptr);
    EXPECT_EQ(printSheet().size(), 1u);
}

TEST_F(PassSheetTest, AJobThatCannotBeginSaysWhyAndLeavesTheBarAtZero)
{
    loadQuarters(320, 200);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("file"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    printer::Printer().UsePdfFile(file + QStringLiteral("/below"));
    const auto& bar = recordPassBar();
    form->PassDruckClick(form->GoBtn2);
    EXPECT_FALSE(printer::Printer().Printing());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.contains(QStringLiteral("kann nicht angelegt werden"))) << boxes[0].text.toStdString();
    EXPECT_EQ(form->Print3Pro->value(), 0);
    EXPECT_TRUE(bar.empty());
}

// The file is named after the job and never overwritten; each sheet's end tells the file it went to.
TEST_F(PassSheetTest, ThePdfPrinterWritesOneFileNamedAfterTheJobAndTellsWhichOne)
{
    loadQuarters(320, 200);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    printer::Printer().UsePdfFile(dir.path());
    const QString names[] = {QStringLiteral("Murvello Passbilder.pdf"), QStringLiteral("Murvello Passbilder (2).pdf")};
    for (const QString& name : names) {
        boxes.clear();
        form->PassDruckClick(form->GoBtn2);
        const QString file = dir.filePath(name);
        EXPECT_EQ(printer::Printer().PdfFilePath(), file);
        EXPECT_GT(QFileInfo(file).size(), 0);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, QStringLiteral("Die Seiten wurden in die Datei \"%1\" geschrieben.")
                                     .arg(QDir::toNativeSeparators(file)));
        EXPECT_EQ(boxes[0].icon, vcl::MsgIcon::Information);
        EXPECT_EQ(boxes[0].buttons, vcl::MsgButtons::Ok);
        EXPECT_EQ(form->Print3Pro->value(), 0);
    }
}
