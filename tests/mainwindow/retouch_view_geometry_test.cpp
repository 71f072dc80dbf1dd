// The five geometry buttons of the retouch tab on a loaded picture: what they show, what they
// reset, the progress bar, and that they leave nothing behind.
#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/vcl/paint_box.h"
#include "platform/zelbrix/dib_store.h"
#include "poster_fixture.h"

namespace {

constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kGreen = 0x00FF00;
constexpr std::uint32_t kBlue = 0x0000FF;
constexpr std::uint32_t kYellow = 0xFFFF00;

} // namespace

// A 320 x 200 picture of four quarters: red, green (top right), blue (bottom left), yellow.
class RetouchGeometryTest : public PosterWindowTest {
protected:
    void SetUp() override
    {
        PosterWindowTest::SetUp();
        loadQuarters(320, 200);
        QObject::connect(form->ProRetusche, &QProgressBar::valueChanged,
                         [this](int v) { progress.push_back(v); });
    }

    std::uint32_t pixel(int x, int y) const { return getpixel(form->Dib, x, y); }
    std::vector<int> crop() const
    {
        return {form->CropRect.left, form->CropRect.top, form->CropRect.right, form->CropRect.bottom};
    }
    void expectShownSize(const char* width, const char* height) const
    {
        EXPECT_EQ(form->Breit->text(), QString::fromLatin1(width));
        EXPECT_EQ(form->Hoch->text(), QString::fromLatin1(height));
        EXPECT_EQ(form->Tief->text(), QStringLiteral("16777216"));
    }

    std::vector<int> progress;
};

TEST_F(RetouchGeometryTest, CropKeepsTheMarkedPartAndMarksAllOfIt)
{
    form->CropRect = {150, 90, 250, 140};
    form->SchnittBtn->click();
    ASSERT_EQ(form->Dib.BitmapInfo->bmiHeader.biWidth, 100);
    ASSERT_EQ(form->Dib.BitmapInfo->bmiHeader.biHeight, 50);
    EXPECT_EQ(pixel(0, 0), kRed);      // the old (150, 90)
    EXPECT_EQ(pixel(99, 0), kGreen);   // the old (249, 90)
    EXPECT_EQ(pixel(0, 49), kBlue);    // the old (150, 139)
    EXPECT_EQ(pixel(99, 49), kYellow);
    expectShownSize("100", "50");
    EXPECT_EQ(crop(), (std::vector<int>{0, 0, 100, 50}));
    EXPECT_EQ(form->ProRetusche->value(), 0);
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), 0);
    // The view shows the new picture: 100 x 50 fitted into 341 x 277 is 341 x 170.
    EXPECT_EQ(form->ViewMaxY, 169);
    EXPECT_EQ(form->PaintBox2->Picture().pixel(300, 150), 0xFFFFFF00);
}

// Loading laid the poster out from one sheet across; the crop does the same again.
TEST_F(RetouchGeometryTest, CropOfTheWholePictureStillLaysThePosterOutAgain)
{
    const int across = form->SheetsAcross;
    const double width = form->PosterWidthSheets;
    form->CropRect = {0, 0, 320, 200};
    form->SheetsAcross = 7;
    form->PosterWidthSheets = 7.0;
    form->SchnittBtn->click();
    EXPECT_EQ(form->Dib.BitmapInfo->bmiHeader.biWidth, 320);
    EXPECT_EQ(pixel(319, 199), kYellow);
    EXPECT_EQ(form->SheetsAcross, across);
    EXPECT_EQ(form->PosterWidthSheets, width);
}

TEST_F(RetouchGeometryTest, RotationsTurnThePictureAndResetTheRectangle)
{
    form->CropRect = {10, 20, 110, 70};
    form->RotLeftBtn->click();
    ASSERT_EQ(form->Dib.BitmapInfo->bmiHeader.biWidth, 200);
    ASSERT_EQ(form->Dib.BitmapInfo->bmiHeader.biHeight, 320);
    EXPECT_EQ(pixel(0, 0), kGreen);    // the old top right corner
    EXPECT_EQ(pixel(0, 319), kRed);    // the old top left corner
    expectShownSize("200", "320");
    EXPECT_EQ(crop(), (std::vector<int>{0, 0, 200, 320}));
    // The load tab's preview shows the turned picture too.
    EXPECT_EQ(form->PaintBox1->Picture().pixel(1, 1), 0xFF00FF00);
    // Progress ran over the old picture's 200 rows and went back to 0.
    EXPECT_NE(std::find(progress.begin(), progress.end(), 100), progress.end());
    EXPECT_EQ(progress.back(), 0);

    form->RotRightBtn->click();
    EXPECT_EQ(pixel(0, 0), kRed);      // back as loaded
    expectShownSize("320", "200");
    form->RotRightBtn->click();
    EXPECT_EQ(pixel(0, 0), kBlue);     // the old bottom left corner
    form->RotRightBtn->click();
    EXPECT_EQ(pixel(0, 0), kYellow);   // half a turn
    EXPECT_EQ(pixel(319, 199), kRed);
    expectShownSize("320", "200");
}

TEST_F(RetouchGeometryTest, MirrorsKeepTheRectangleAndTheShownSize)
{
    form->CropRect = {10, 20, 110, 70};
    form->Breit->setText(QStringLiteral("unchanged"));
    form->SheetsAcross = 3;
    form->FlipHBtn->click();
    EXPECT_EQ(pixel(0, 0), kGreen);
    EXPECT_EQ(pixel(319, 199), kBlue);
    form->FlipVBtn->click();
    EXPECT_EQ(pixel(0, 0), kYellow);
    EXPECT_EQ(pixel(319, 0), kBlue);
    EXPECT_EQ(crop(), (std::vector<int>{10, 20, 110, 70}));
    EXPECT_EQ(form->Breit->text(), QStringLiteral("unchanged"));
    EXPECT_EQ(form->SheetsAcross, 3);
    EXPECT_EQ(form->ProRetusche->value(), 0);
    // The frame stays where it was over the mirrored picture.
    EXPECT_EQ(form->CropFrame.left, 11);

}

TEST_F(RetouchGeometryTest, LoadTabPreviewShowsTheMirroredPictureWhenShownAgain)
{
    form->show();
    QApplication::processEvents();
    ASSERT_EQ(form->PaintBox1->Picture().pixel(1, 1), 0xFFFF0000);
    form->PageControl1->setCurrentWidget(form->TabSheet8);
    QApplication::processEvents();
    form->FlipHBtn->click();
    form->PageControl1->setCurrentWidget(form->TabSheet1);
    QApplication::processEvents();
    EXPECT_EQ(form->PaintBox1->Picture().pixel(1, 1), 0xFF00FF00);
}

TEST_F(RetouchGeometryTest, OperationsLeaveNoPictureOrObjectBehind)
{
    form->PaintBox2->Repaint();
    const int pictures = zelbrix::LivePictureCount();
    const int objects = gdi::LiveObjectCount();
    form->CropRect = {5, 5, 300, 190};
    for (QPushButton* b : {form->SchnittBtn, form->RotLeftBtn, form->RotRightBtn, form->FlipHBtn, form->FlipVBtn})
        b->click();
    EXPECT_EQ(zelbrix::LivePictureCount(), pictures);
    EXPECT_EQ(gdi::LiveObjectCount(), objects);
}
