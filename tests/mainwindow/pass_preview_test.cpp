#include <QImage>
#include <QLineEdit>
#include <tuple>

#include "image/dib_access.h"
#include "mainwindow/view_size.h"
#include "pass_fixture.h"
#include "platform/gdi/nearest_map.h"
#include "platform/vcl/spin_edit.h"
#include "platform/zelbrix/dib_store.h"
#include "poster/passport_size.h"
#include "poster/passport_tiling.h"
#include "support/case_names.h"

TEST_F(PassSheetTest, DesignedPreviewFitsThePageToTheHeight)
{
    loadQuarters(320, 200);
    const int live = zelbrix::LivePictureCount();
    const QImage p = paintPreview();

    EXPECT_EQ(form->PassCopies, 32);
    EXPECT_EQ(form->GroesseLabel->text(), "40 x 25 mm");
    EXPECT_DOUBLE_EQ(form->PassWidth, 0.2);
    EXPECT_DOUBLE_EQ(form->PassSpacing, 0.02);
    EXPECT_DOUBLE_EQ(form->PassBorder, 0.05);
    EXPECT_DOUBLE_EQ(form->PassHeight, poster::passHeightFraction(320, 200, 0.2, 179, 257));
    // The reduced copy lives only during the paint.
    EXPECT_EQ(form->PassPreviewDib.MemHandle, 0u);
    EXPECT_EQ(zelbrix::LivePictureCount(), live);

    // The white page of 179 x 257 pixels at (10, 10).
    EXPECT_EQ(p.pixel(10, 10), kWhite);
    EXPECT_EQ(p.pixel(188, 266), kWhite);
    EXPECT_NE(p.pixel(189, 100), kWhite);
    EXPECT_NE(p.pixel(100, 267), kWhite);
    EXPECT_NE(p.pixel(9, 100), kWhite);
    // The first photo from (18, 22) to (53, 44), its quarters in place; the second at x = 56.
    EXPECT_EQ(p.pixel(18, 22), kRed);
    EXPECT_EQ(p.pixel(52, 22), kGreen);
    EXPECT_EQ(p.pixel(18, 43), kBlue);
    EXPECT_EQ(p.pixel(52, 43), kYellow);
    EXPECT_EQ(p.pixel(17, 22), kWhite);
    EXPECT_EQ(p.pixel(53, 22), kWhite);
    EXPECT_EQ(p.pixel(18, 44), kWhite);
    EXPECT_EQ(p.pixel(55, 22), kWhite);
    EXPECT_EQ(p.pixel(56, 22), kRed);
}

// Zoom and whether the photos come from the reduced copy (at most 100 pixels in a direction)
// or from the picture itself. The two stretch differently: the copy takes the left edge of each
// step through the picture, the drawing routine the centre, so the border between the red and
// the green quarter along the top row tells them apart.
class PassPreviewZoom : public PassSheetTest,
                        public ::testing::WithParamInterface<std::tuple<double, bool>> {};

TEST_P(PassPreviewZoom, SmallPhotosComeFromTheReducedCopy)
{
    const auto [zoom, fromCopy] = GetParam();
    loadQuarters(320, 200);
    form->Zoom3ED->SetValue(zoom);
    EXPECT_EQ(form->PaintBox3->size(), ZoomedViewSize(zoom, 341, 277));
    // The designed zoom raises no change; the handler repaints at every zoom alike.
    form->ZoomEd3Change(form->Zoom3ED);
    const QImage p = form->PaintBox3->Picture();

    const poster::PassPreviewPage page = poster::passPreviewPage(
        form->PaintBox3->Width(), form->PaintBox3->Height(), kPageWidth, kPageHeight, zoom, 277);
    ASSERT_TRUE(page.drawable);
    const double height = poster::passHeightFraction(320, 200, 0.2, page.width, page.height);
    const auto photos = poster::passportPhotos({0.2, height, 0.02, 0.05}, 10, 10,
                                               10 + page.width, 10 + page.height);
    ASSERT_EQ(form->PassCopies, int(photos.size()));
    const poster::PassPhoto first = photos.front();
    const int shownWidth = first.right - first.left;
    const int copyWidth = int(page.width * 0.2);
    for (int dx = 0; dx < shownWidth; ++dx) {
        const int column = fromCopy
                               ? 320 * gdi::nearestSourceIndex(dx, copyWidth, shownWidth) / copyWidth
                               : gdi::nearestSourceIndex(dx, 320, shownWidth);
        ASSERT_EQ(p.pixel(first.left + dx, first.top), column < 160 ? kRed : kGreen) << dx;
    }
}

INSTANTIATE_TEST_SUITE_P(Zooms, PassPreviewZoom,
                         ::testing::Values(std::make_tuple(1.0, true),   // 35 x 22
                                           std::make_tuple(3.0, true),   // 113 x 70
                                           std::make_tuple(10.0, false)), // 384 x 240
                         testsupport::CaseNumber());

// Each of the three settings repaints the preview at once, without waiting for a paint.
struct SettingCase {
    vcl::SpinEdit* TMainForm::*edit;
    const char* text;
    double TMainForm::*field;
    double value;
};

class PassPreviewSettings : public PassSheetTest,
                            public ::testing::WithParamInterface<SettingCase> {};

TEST_P(PassPreviewSettings, AChangeRepaintsAtOnce)
{
    const SettingCase c = GetParam();
    loadQuarters(320, 200);
    const QImage before = paintPreview();
    (form.get()->*c.edit)->SetText(QString::fromLatin1(c.text));
    EXPECT_DOUBLE_EQ(form.get()->*c.field, c.value);
    EXPECT_NE(form->PassCopies, 32);
    EXPECT_NE(form->PaintBox3->Picture(), before);
}

INSTANTIATE_TEST_SUITE_P(Edits, PassPreviewSettings,
                         ::testing::Values(SettingCase{&TMainForm::Breit3ED, "0.3", &TMainForm::PassWidth, 0.3},
                                           SettingCase{&TMainForm::SpaceED, "0.1", &TMainForm::PassSpacing, 0.1},
                                           SettingCase{&TMainForm::Rand3ED, "0.15", &TMainForm::PassBorder, 0.15}),
                         testsupport::CaseNumber());

TEST_F(PassSheetTest, WiderPhotosShowTheirSize)
{
    loadQuarters(320, 200);
    form->Breit3ED->SetText(QStringLiteral("0.3"));
    EXPECT_EQ(form->GroesseLabel->text(), "60 x 37 mm");
    EXPECT_EQ(form->PassCopies, 12);
}

TEST_F(PassSheetTest, APictureTooTallForThePageShowsAnEmptyPage)
{
    loadPlain(10, 400, 0x0000FF);
    const QImage p = paintPreview();
    EXPECT_EQ(form->PassCopies, 0);
    for (int y = 10; y < 267; ++y)
        for (int x = 10; x < 189; ++x)
            ASSERT_EQ(p.pixel(x, y), kWhite) << x << "," << y;
}

TEST_F(PassSheetTest, ABoxTooSmallForAPageShowsNothingAndPlacesNothing)
{
    loadQuarters(320, 200);
    paintPreview();
    ASSERT_EQ(form->PassCopies, 32);
    form->PaintBox3->resize(15, 277);
    const QImage p = paintPreview();
    EXPECT_EQ(form->PassCopies, 0);
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x)
            ASSERT_NE(p.pixel(x, y), kWhite) << x << "," << y;
}
