/*
 * Checks what OK in the resize dialog does to the main window's picture record form->Dib. It
 * covers an exact copy at the offered size for each bit depth, the new size and the crop reset,
 * the choice between blending and nearest pixel, the clamping of typed sizes, Cancel, a picture
 * too large to make, the load bar and the retouch view's repaint. Each resize goes through a modal
 * responder that fills the dialog and answers OK or Cancel. Counts of live pictures and GDI
 * objects taken before and after a resize show that the old record is freed and that nothing is
 * left over.
 */
#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

#include <functional>

#include "filter_resize_fixture.h"
#include "platform/vcl/check_box.h"
#include "platform/vcl/paint_box.h"
#include "platform/vcl/spin_edit.h"
#include "platform/zelbrix/dib_store.h"
#include "support/case_names.h"

namespace {

class ResizePictureTest : public FilterResizeTest {
protected:
    // Presses the resize button; the dialog is filled by `fill` and ends with OK or Cancel.
    void resizeThroughDialog(const std::function<void(TResizeForm&)>& fill, bool ok = true)
    {
        vcl::SetModalResponder([fill, ok](QDialog& dialog) {
            fill(static_cast<TResizeForm&>(dialog));
            // The return value ends the dialog: true for OK, false for Cancel.
            return ok;
        });
        form->SizeBtn->click();
    }

    // Types a size as the user does, with the coupling off.
    static void typeSize(TResizeForm& d, const QString& width, const QString& height)
    {
        // The coupling is cleared first; otherwise typing the width would overwrite the height
        // through the aspect.
        d.SverhCheck->SetChecked(false);
        d.BreitEdit->SetText(width);
        d.HochEdit->SetText(height);
    }

    void resizeTo(int width, int height, bool interpolate = false)
    {
        resizeThroughDialog([=](TResizeForm& d) {
            typeSize(d, QString::number(width), QString::number(height));
            d.InterpolCheck->SetChecked(interpolate);
        });
    }
};

struct DepthCase {
    int bits;
    bool interpolate;
};

class ResizeUnchanged : public ResizePictureTest, public ::testing::WithParamInterface<DepthCase> {};

// OK on the offered size gives a new record holding the same pixels and palette, and frees the
// old one: no picture and no palette is left over.
TEST_P(ResizeUnchanged, OkOnTheOfferedSizeCopiesThePictureExactly)
{
    const DepthCase& c = GetParam();
    usePicture(37, 23, c.bits, 9);
    const TDib old = form->Dib;
    const std::vector<std::uint32_t> pixels = pixelValues(old);
    // Paletted depths carry 2^bits colours (16 at 4 bits, 256 at 8 bits); a 24-bit picture has
    // none to compare.
    const std::vector<gdi::RGBQUAD> colours(old.BitmapInfo->bmiColors, old.BitmapInfo->bmiColors + (c.bits <= 8 ? 1 << c.bits : 0));
    // Taken before the resize, these counts must be the same afterwards: the new record is made
    // and the old one is freed.
    const int pictures = zelbrix::LivePictureCount();
    const int objects = gdi::LiveObjectCount();

    resizeThroughDialog([&](TResizeForm& d) { d.InterpolCheck->SetChecked(c.interpolate); });

    // A different memory handle shows that a new record was made rather than the old one being
    // kept.
    EXPECT_NE(form->Dib.MemHandle, old.MemHandle);
    EXPECT_EQ(DibWidth(form->Dib), 37);
    EXPECT_EQ(DibHeight(form->Dib), 23);
    EXPECT_EQ(DibBitCount(form->Dib), c.bits);
    EXPECT_EQ(pixelValues(form->Dib), pixels);
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const gdi::RGBQUAD& q = form->Dib.BitmapInfo->bmiColors[i];
        // The palette is checked twice, in the bitmap info's colour table and in the logical
        // palette.
        const auto& e = form->Dib.LogPalette.palPalEntry[i];
        ASSERT_TRUE(q.rgbRed == colours[i].rgbRed && q.rgbGreen == colours[i].rgbGreen && q.rgbBlue == colours[i].rgbBlue) << i;
        ASSERT_TRUE(e.peRed == colours[i].rgbRed && e.peGreen == colours[i].rgbGreen && e.peBlue == colours[i].rgbBlue) << i;
    }
    EXPECT_EQ(zelbrix::LivePictureCount(), pictures);
    EXPECT_EQ(gdi::LiveObjectCount(), objects);
}

INSTANTIATE_TEST_SUITE_P(Depths, ResizeUnchanged,
                         ::testing::Values(DepthCase{1, true}, DepthCase{4, true}, DepthCase{8, false},
                                           DepthCase{24, true}, DepthCase{24, false}),
                         testsupport::CaseNumber());

TEST_F(ResizePictureTest, ANewSizeReplacesThePictureAndResetsTheCropOnly)
{
    usePicture(40, 30, 24);
    // Crop, poster width and sheet count are set to values that a reset would change, so the
    // checks show which of them the resize touches.
    form->CropRect = {3, 4, 20, 25};
    form->PosterWidthSheets = 2.5;
    form->SheetsAcross = 3;
    form->Tief->setText("Farben");
    int previews = 0;
    QObject::connect(form->PaintBox1, &vcl::PaintBox::Paint, form.get(), [&] { ++previews; });

    resizeTo(17, 9);

    EXPECT_EQ(DibWidth(form->Dib), 17);
    EXPECT_EQ(DibHeight(form->Dib), 9);
    EXPECT_EQ(DibBitCount(form->Dib), 24);
    // The crop becomes the whole new picture, from 0,0 to 17,9.
    EXPECT_EQ(form->CropRect.left, 0);
    EXPECT_EQ(form->CropRect.top, 0);
    EXPECT_EQ(form->CropRect.right, 17);
    EXPECT_EQ(form->CropRect.bottom, 9);
    EXPECT_EQ(form->Breit->text(), "17");
    EXPECT_EQ(form->Hoch->text(), "9");
    EXPECT_GE(previews, 1);
    // Neither the colour count nor the poster layout is touched.
    EXPECT_EQ(form->Tief->text(), "Farben");
    EXPECT_EQ(form->PosterWidthSheets, 2.5);
    EXPECT_EQ(form->SheetsAcross, 3);
}

// The dialog's interpolation mark decides between blending and the nearest pixel; a paletted
// picture never blends, whatever the disabled box still shows.
TEST_F(ResizePictureTest, TheInterpolationMarkChoosesTheBlend)
{
    const struct {
        int bits;
        bool ticked;
        bool enabled;
        std::uint32_t column1; // target pixel 1 of the bottom row
    } cases[] = {{24, true, true, 100}, {24, false, true, 0}, {8, true, false, 0}, {4, true, false, 0}, {1, true, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bits << (c.ticked ? " ticked" : ""));
        usePicture(2, 2, c.bits);
        // Clearing every byte leaves only the one pixel set below as non-zero.
        std::memset(form->Dib.Bits, 0, form->Dib.BitmapInfo->bmiHeader.biSizeImage);
        setpixel(form->Dib, 1, 1, c.bits == 24 ? 200 : 1); // bottom row: 0 and 200 (or index 1)
        // The starting value is the opposite of what is expected, so a responder that never ran
        // fails.
        bool enabled = !c.enabled;
        resizeThroughDialog([&](TResizeForm& d) {
            enabled = d.InterpolCheck->isEnabled();
            d.InterpolCheck->SetChecked(c.ticked);
            typeSize(d, "4", "4");
        });
        EXPECT_EQ(enabled, c.enabled);
        EXPECT_EQ(ResizeForm->InterpolCheck->Checked(), c.ticked) << "a disabled box keeps its mark";
        EXPECT_EQ(getpixel(form->Dib, 1, 3), c.column1);
        // The last column always takes the source's right pixel, with or without blending.
        EXPECT_EQ(getpixel(form->Dib, 3, 3), c.bits == 24 ? 200u : 1u);
    }
}

struct TypedSize {
    const char* width;
    const char* height;
    int newW, newH;
};

class ResizeTypedSize : public ResizePictureTest, public ::testing::WithParamInterface<TypedSize> {};

TEST_P(ResizeTypedSize, IsTakenWithinOneTo32767)
{
    const TypedSize& c = GetParam();
    usePicture(6, 5, 8);
    resizeThroughDialog([&](TResizeForm& d) { typeSize(d, c.width, c.height); });
    EXPECT_EQ(DibWidth(form->Dib), c.newW);
    EXPECT_EQ(DibHeight(form->Dib), c.newH);
    EXPECT_EQ(form->Breit->text(), QString::number(c.newW));
    EXPECT_EQ(form->Hoch->text(), QString::number(c.newH));
}

// Each size is clamped to 1..32767: "0", "abc", "-3", "" and "2,5" all give 1, and "99999" gives
// 32767.
INSTANTIATE_TEST_SUITE_P(Texts, ResizeTypedSize,
                         ::testing::Values(TypedSize{"0", "abc", 1, 1}, TypedSize{"99999", "1", 32767, 1},
                                           TypedSize{"5", "-3", 5, 1}, TypedSize{"", "7", 1, 7},
                                           TypedSize{"2,5", "3", 1, 3}),
                         testsupport::CaseNumber());

TEST_F(ResizePictureTest, CancelChangesNothingNotEvenTheTexts)
{
    usePicture(12, 8, 24);
    const TDib old = form->Dib;
    form->Breit->setText("Breite");
    // The bar is set to 7, so that a Cancel which reset it would show.
    form->ShowProzent->setValue(7);
    resizeThroughDialog([](TResizeForm& d) { typeSize(d, "30", "30"); }, false);
    EXPECT_EQ(form->Dib.Bits, old.Bits);
    EXPECT_EQ(form->Breit->text(), "Breite");
    EXPECT_EQ(form->ShowProzent->value(), 7);
}

// 32767 x 32767 at 24 bits is more than the library makes: the picture, the crop and the
// memory stay as they were, the texts show the unchanged size again.
TEST_F(ResizePictureTest, APictureThatCannotBeMadeIsReportedAndChangesNothing)
{
    usePicture(40, 30, 24);
    // The error box is answered with OK so that the test goes on after it.
    AnswerMessageBoxes(vcl::IDOK);
    const TDib old = form->Dib;
    const std::vector<std::uint8_t> pixels = pixelBytes(old);
    form->CropRect = {1, 2, 3, 4};
    form->Breit->setText("x");
    form->Hoch->setText("y");
    const int pictures = zelbrix::LivePictureCount();
    const int objects = gdi::LiveObjectCount();

    resizeTo(32767, 32767);

    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Fehler beim Ändern der Größe...");
    EXPECT_EQ(boxes[0].caption, vcl::ApplicationTitle());
    EXPECT_EQ(boxes[0].icon, vcl::MsgIcon::Error);
    EXPECT_EQ(boxes[0].buttons, vcl::MsgButtons::Ok);
    EXPECT_EQ(form->Dib.Bits, old.Bits);
    EXPECT_EQ(pixelBytes(form->Dib), pixels);
    EXPECT_EQ(form->CropRect.right, 3);
    EXPECT_EQ(form->Breit->text(), "40");
    EXPECT_EQ(form->Hoch->text(), "30");
    // The load bar is back at 0 after the failure.
    EXPECT_EQ(form->ShowProzent->value(), 0);
    EXPECT_EQ(zelbrix::LivePictureCount(), pictures);
    EXPECT_EQ(gdi::LiveObjectCount(), objects);
}

TEST_F(ResizePictureTest, TheLoadBarRunsOverTheNewRows)
{
    const struct {
        int newH;
        std::vector<int> values;
    } cases[] = {{5, {0, 25, 50, 75, 100, 0}}, {1, {0}}, {3, {0, 50, 100, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.newH);
        usePicture(9, 4, 24);
        form->ShowProzent->setValue(7);
        // The returned vector keeps filling as the bar's value changes, so it is compared only
        // after the resize.
        const std::vector<int>& seen = recordValues(form->ShowProzent);
        resizeTo(3, c.newH, true);
        EXPECT_EQ(seen, c.values);
        // Dropping the recording connection keeps the next case's values from being added to this
        // one's.
        QObject::disconnect(form->ShowProzent, &QProgressBar::valueChanged, nullptr, nullptr);
    }
}

// The retouch view, not drawn while its tab is hidden, draws the new picture when it is shown.
TEST_F(ResizePictureTest, TheRetouchViewShowsTheNewPictureWhenNextShown)
{
    // Visiting the retouch tab once and leaving it again makes the retouch view exist but hidden
    // before the resize.
    form->show();
    form->PageControl1->setCurrentWidget(form->TabSheet8);
    QApplication::processEvents();
    form->PageControl1->setCurrentWidget(form->TabSheet1);
    QApplication::processEvents();
    int paints = 0;
    int widthSeen = 0;
    QObject::connect(form->PaintBox2, &vcl::PaintBox::Paint, form.get(), [&] {
        ++paints;
        // The width is taken at paint time, so it shows which picture the view drew.
        widthSeen = DibWidth(form->Dib);
    });
    usePicture(40, 30, 24);
    resizeTo(20, 15);
    form->PageControl1->setCurrentWidget(form->TabSheet8);
    QApplication::processEvents();
    EXPECT_GE(paints, 1);
    // A width of 20 at paint time shows that the view drew the new picture and not the 40-pixel
    // one.
    EXPECT_EQ(widthSeen, 20);
}

} // namespace
