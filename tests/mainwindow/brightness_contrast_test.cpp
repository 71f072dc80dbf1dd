/*
 * Drives the brightness and contrast dialog through the window's button and checks what it does to
 * the current picture. Each test installs a picture with usePicture, which records a Snapshot of
 * the pixel bytes, the colour table and the logical palette. runDialog then sets a modal responder
 * and clicks the button, and a script moves the two track bars and presses the dialog's buttons.
 * Afterwards the test compares a new Snapshot with the recorded one or with expected(), and checks
 * live picture and GDI object counts, repaints and progress values.
 */
#include <QProgressBar>
#include <QPushButton>

#include <cstring>
#include <functional>
#include <vector>

#include "main_form_fixture.h"
#include "mainwindow/retouch/hk_form.h"
#include "platform/gdi/gdi.h"
#include "platform/vcl/paint_box.h"
#include "platform/vcl/track_bar.h"
#include "platform/zelbrix/dib_store.h"
#include "platform/zelbrix/zelbrix.h"
#include "retouch/brightness_test_picture.h"

namespace {

// The brightness and contrast dialog made once beside the window, as at program start; each test
// answers it with a script of clicks.
class BrightnessContrastTest : public MainFormTest {
protected:
    void SetUp() override
    {
        MainFormTest::SetUp();
        // The dialog is parented to the window, so tear-down only clears the global pointer and
        // never deletes the dialog itself.
        HKForm = new THKForm(form.get());
        // Message boxes are answered with OK so none of them blocks; the test that expects one
        // reads it from boxes.
        AnswerMessageBoxes(vcl::IDOK);
        // Counts repaints of the retouch view, so a test can check that previews and the final
        // apply redraw it.
        QObject::connect(form->PaintBox2, &vcl::PaintBox::Paint, form->PaintBox2, [this] { ++paints; });
    }
    void TearDown() override
    {
        MainFormTest::TearDown();
        // Cleared after the base tear-down, so no later test can reach this fixture's dialog
        // through the global.
        HKForm = nullptr;
    }

    // Makes the current picture: width x height at `bits`, distinct bytes and palette colours.
    void usePicture(int width, int height, int bits)
    {
        TDib dib = MakePatternPicture(width, height, bits);
        // A null buffer means the pattern picture could not be made; the ASSERT returns before the
        // swap, so the old Dib stays.
        ASSERT_NE(dib.Bits, nullptr);
        // The old picture is freed before it is overwritten, so live picture counts taken later
        // include only this one.
        deldib(form->Dib);
        form->Dib = dib;
        // Taken after the swap, so every comparison in the test is against the unchanged pattern.
        before = snapshot();
    }

    struct Snapshot {
        std::vector<std::uint8_t> pixels;
        std::vector<gdi::RGBQUAD> table;
        std::vector<gdi::PALETTEENTRY> palette;
        bool operator==(const Snapshot& o) const
        {
            return pixels == o.pixels && sameBytes(table, o.table) && sameBytes(palette, o.palette);
        }
        // A 24-bit picture has no table: memcmp must not see the null data of an empty one.
        template <class T>
        static bool sameBytes(const std::vector<T>& a, const std::vector<T>& b)
        {
            return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
        }
    };

    Snapshot snapshot() const
    {
        const TDib& d = form->Dib;
        const int height = d.BitmapInfo->bmiHeader.biHeight;
        const int entries = d.HasPalette ? d.LogPalette.palNumEntries : 0;
        // Pixels are copied for BytesPerLine times height, so row padding is compared too; the
        // table and palette spans are empty when the picture has no palette.
        return {{d.Bits, d.Bits + std::size_t(d.BytesPerLine) * height},
                {d.BitmapInfo->bmiColors, d.BitmapInfo->bmiColors + entries},
                {d.LogPalette.palPalEntry, d.LogPalette.palPalEntry + entries}};
    }

    // Runs the dialog: `script` works its controls and returns whether to end with OK (when it
    // has not closed the dialog itself).
    void runDialog(std::function<bool(THKForm&)> script)
    {
        // The responder runs when the dialog is shown modally; openings counts these calls, so a
        // test can prove the dialog never appeared.
        vcl::SetModalResponder([this, script](QDialog& dialog) {
            ++openings;
            return script(static_cast<THKForm&>(dialog));
        });
        // The snapshot a test takes after runDialog returns sees the picture as the dialog left it
        // on closing.
        form->HellpBtn->click();
    }

    static void set(THKForm& hk, int brightness, int contrast)
    {
        // TrackBar1 is brightness and TrackBar2 is contrast; SetPosition only moves them and
        // applies nothing.
        hk.TrackBar1->SetPosition(brightness);
        hk.TrackBar2->SetPosition(contrast);
    }

    Snapshot before;
    int openings = 0;
    int paints = 0;
};

// c + d held to 0..255, then the contrast formula, written out once more, plainly.
int expected(int c, int d, int k)
{
    // Example with brightness 60, contrast 150 and byte 100: c becomes 160; k is above 100 and c
    // is at least 128, so the result is 255 - 95 * 50 / 100 = 255 - 47 = 208.
    c = std::min(255, std::max(0, c + d));
    if (k <= 100)
        return (c - 127) * k / 100 + 127;
    return c < 128 ? c * (200 - k) / 100 : 255 - (255 - c) * (200 - k) / 100;
}

TEST_F(BrightnessContrastTest, OkKeepsBrightnessThenContrastOnEveryColourByte)
{
    usePicture(5, 3, 24);
    const int pictures = zelbrix::LivePictureCount();
    runDialog([](THKForm& hk) {
        set(hk, 60, 150);
        hk.OkBitBtn1->click();
        return true;
    });
    const Snapshot after = snapshot();
    for (std::size_t i = 0; i < after.pixels.size(); ++i) {
        // 5 pixels fill 15 of the 16 bytes of a stored row; the pad byte stays.
        const int want = i % 16 < 15 ? expected(before.pixels[i], 60, 150) : before.pixels[i];
        EXPECT_EQ(after.pixels[i], want) << "byte " << i;
    }
    // Equal counts show that the backup copy made for the dialog was freed when it closed.
    EXPECT_EQ(zelbrix::LivePictureCount(), pictures) << "the backup is freed";
    EXPECT_EQ(HKForm->Backup.MemHandle, 0u);
    EXPECT_GE(paints, 2) << "the preview and the end repaint the retouch view";
}

TEST_F(BrightnessContrastTest, PalettedPictureChangesItsPaletteOnly)
{
    for (int bits : {1, 4, 8}) {
        usePicture(9, 4, bits);
        runDialog([](THKForm& hk) {
            set(hk, -40, 70);
            hk.OkBitBtn1->click();
            return true;
        });
        const Snapshot after = snapshot();
        // For 1, 4 and 8 bits only the palette is recalculated, so the index bytes must be
        // untouched.
        EXPECT_EQ(after.pixels, before.pixels) << bits;
        const int entries = 1 << bits;
        ASSERT_EQ(int(after.palette.size()), entries);
        std::vector<gdi::PALETTEENTRY> handle(entries);
        // Reads the palette object back, proving that the handle holds the new colours and not the
        // old ones.
        ASSERT_EQ(gdi::GetPaletteEntries(form->Dib.PaletteHandle, 0, entries, handle.data()), gdi::UINT(entries));
        for (int i = 0; i < entries; ++i) {
            EXPECT_EQ(after.palette[i].peRed, expected(before.palette[i].peRed, -40, 70)) << bits << ":" << i;
            EXPECT_EQ(after.palette[i].peGreen, expected(before.palette[i].peGreen, -40, 70)) << bits << ":" << i;
            EXPECT_EQ(after.palette[i].peBlue, expected(before.palette[i].peBlue, -40, 70)) << bits << ":" << i;
            // The bitmap colour table must match the logical palette; checking both red and blue
            // would catch the two being swapped.
            EXPECT_EQ(after.table[i].rgbRed, after.palette[i].peRed) << bits << ":" << i;
            EXPECT_EQ(after.table[i].rgbBlue, after.palette[i].peBlue) << bits << ":" << i;
            EXPECT_EQ(handle[i].peGreen, after.palette[i].peGreen) << "the palette handle is made anew";
        }
    }
}

TEST_F(BrightnessContrastTest, CancelAfterPreviewsRestoresThePictureExactly)
{
    for (int bits : {8, 24}) {
        usePicture(6, 5, bits);
        const int pictures = zelbrix::LivePictureCount();
        // GDI objects are counted too, because previews may make new palette handles that
        // cancelling must release.
        const int objects = gdi::LiveObjectCount();
        runDialog([this](THKForm& hk) {
            set(hk, 90, 180);
            // A preview writes the adjusted picture into Dib while the dialog stays open.
            hk.VschauBitBtn4->click();
            EXPECT_FALSE(snapshot() == before) << "the preview shows in the picture";
            set(hk, -100, 20);
            hk.VschauBitBtn4->click();
            hk.CancelBitBtn2->click();
            return true; // the cancel button has closed it already: its result counts
        });
        // After two previews and a cancel, pixels, table and palette must equal the originals byte
        // for byte.
        EXPECT_TRUE(snapshot() == before) << bits;
        EXPECT_EQ(zelbrix::LivePictureCount(), pictures) << bits;
        EXPECT_EQ(gdi::LiveObjectCount(), objects) << bits;
    }
}

// Each preview starts again from the picture as it was: two previews equal one.
TEST_F(BrightnessContrastTest, PreviewsDoNotAccumulate)
{
    usePicture(4, 4, 24);
    Snapshot once, twice;
    runDialog([&](THKForm& hk) {
        set(hk, 30, 130);
        hk.VschauBitBtn4->click();
        once = snapshot();
        hk.VschauBitBtn4->click();
        twice = snapshot();
        // Returning false closes without OK; only the two previews are compared.
        return false;
    });
    EXPECT_TRUE(once == twice);
    EXPECT_FALSE(once == before);
}

TEST_F(BrightnessContrastTest, ResetMovesTheBarsOnlyAndOkThenGivesThePictureBack)
{
    usePicture(5, 2, 8);
    runDialog([this](THKForm& hk) {
        set(hk, 50, 40);
        hk.VschauBitBtn4->click();
        const Snapshot previewed = snapshot();
        hk.BacksetBitBtn3->click();
        EXPECT_EQ(hk.TrackBar1->Position(), 0);
        EXPECT_EQ(hk.TrackBar2->Position(), 100);
        EXPECT_TRUE(snapshot() == previewed) << "the picture keeps the last preview";
        // Moving a bar applies nothing.
        hk.TrackBar1->SetPosition(-90);
        EXPECT_TRUE(snapshot() == previewed);
        hk.TrackBar1->SetPosition(0);
        hk.OkBitBtn1->click();
        return true;
    });
    // With the bars at 0 and 100 the formula is the identity, so OK yields the picture from before
    // the preview. This shows that the backup is what gets applied, not the previewed picture.
    EXPECT_TRUE(snapshot() == before);
}

TEST_F(BrightnessContrastTest, EveryOpeningStartsAtZeroAndHundred)
{
    usePicture(3, 3, 24);
    std::vector<std::pair<int, int>> seen;
    for (int round = 0; round < 2; ++round)
        runDialog([&seen](THKForm& hk) {
            seen.emplace_back(hk.TrackBar1->Position(), hk.TrackBar2->Position());
            set(hk, 127, 0);
            return false;
        });
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{0, 100}, {0, 100}}));
}

TEST_F(BrightnessContrastTest, ProgressWalksTheRowsTwicePerPreview)
{
    usePicture(4, 5, 24);
    std::vector<int> bar;
    // Set to 0 first, so a step to 0 sends no valueChanged signal and does not appear in bar.
    form->ProRetusche->setValue(0);
    QObject::connect(form->ProRetusche, &QProgressBar::valueChanged, form->ProRetusche,
                     [&bar](int v) { bar.push_back(v); });
    runDialog([](THKForm& hk) {
        hk.OkBitBtn1->click();
        return true;
    });
    // Rows 1 to 4 of five show 25, 50, 75 and 100, and each walk ends with a reset to 0. Row 0's
    // value of 0 is no change, so it records nothing.
    EXPECT_EQ(bar, (std::vector<int>{25, 50, 75, 100, 0, 25, 50, 75, 100, 0}));

    // One row: no division by zero, and the bar stays at 0.
    usePicture(8, 1, 24);
    bar.clear();
    runDialog([](THKForm& hk) {
        set(hk, 10, 120);
        hk.OkBitBtn1->click();
        return true;
    });
    // With a single row the only value is 0, and that never changes the bar.
    EXPECT_TRUE(bar.empty());
    EXPECT_EQ(snapshot().pixels[0], expected(before.pixels[0], 10, 120));
}

TEST_F(BrightnessContrastTest, NoCopyMeansNoDialogAndAMessage)
{
    usePicture(4, 4, 24);
    // A header claiming a width the library refuses to make a picture of.
    form->Dib.BitmapInfo->bmiHeader.biWidth = 70000;
    runDialog([](THKForm&) { return true; });
    // Restored before the checks, so the header again matches the buffer that snapshot and
    // tear-down read.
    form->Dib.BitmapInfo->bmiHeader.biWidth = 4;
    // The copy is made before the dialog is shown, so its failure stops everything before the
    // responder is called.
    EXPECT_EQ(openings, 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("Fehler: Konnte Bild nicht erstellen! (Zuwenig Speicher?)"));
    EXPECT_EQ(boxes[0].caption, vcl::ApplicationTitle());
    EXPECT_EQ(boxes[0].icon, vcl::MsgIcon::Error);
    EXPECT_TRUE(snapshot() == before);
}

} // namespace
