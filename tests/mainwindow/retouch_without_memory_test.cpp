// Every operation that builds a new picture, run with memory running out at each allocation it
// makes in turn: the user is told, and the picture, the marked rectangle, the layout, the texts
// and the views stay exactly as they were; nothing is left allocated.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <cstring>
#include <ostream>
#include <vector>

#include "filter_resize_fixture.h"
#include "image/depth_reduction.h"
#include "mainwindow/image/depth_down_form.h"
#include "mainwindow/retouch/depth_change_form.h"
#include "mainwindow/retouch/hk_form.h"
#include "platform/vcl/check_box.h"
#include "platform/vcl/paint_box.h"
#include "platform/vcl/spin_edit.h"
#include "platform/zelbrix/dib_store.h"
#include "support/case_names.h"
#include "support/filter_index.h"
#include "support/memory_runs_out.h"

namespace {

// The exact text the single error box must show for the crop, mirrors, rotations, colour-count
// changes and the filter's bordered copy, as the case table below uses it.
const char* const kNoMemory = "Fehler: Nicht genügent Speicher für diese Aktion!";
// Expected only from the brightness case, whose box carries the application's title as caption.
const char* const kNoBackup = "Fehler: Konnte Bild nicht erstellen! (Zuwenig Speicher?)";
// Expected from both resize cases, again with the application's title as caption.
const char* const kNoResize = "Fehler beim Ändern der Größe...";
// Expected only when the filter's own raise of the depth runs out, with "Fehler" as caption.
const char* const kNoRaise = "Die Farbtiefe konnte nicht hochgerechnet werden (Speichermangel?).";

// Each value picks the one button that press() clicks.
enum class Press {
    Crop,
    MirrorLeftRight,
    MirrorTopBottom,
    RotateLeft,
    RotateRight,
    Resize,
    ColourCount,
    Filter,
    Brightness
};

// One parameter set: the depth the fresh picture is made with, the button pressed, the answers
// answer() gives the dialogs, and the error that must follow.
struct Case {
    const char* what;
    int bits; // the picture's depth
    Press press;
    int option; // the colour count's target depth; for a resize, 1 to blend
    // Ticked in the depth-down dialog by answer(); ignored for every other dialog.
    ReductionChoices reduction;
    // Compared in full, as UTF-8, against the text of the one error box.
    const char* message;
    bool titleCaption; // the application's title, not "Fehler"
    // Only the first allocation runs out: a raise the filter has made stays 24 bits even when
    // the filter itself then cannot run, so later allocations do not leave the picture as it was.
    bool firstOnly = false;
};

// A failure names the case, not its bytes.
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.what;
}

// The choices for cases that never open the depth-down dialog: nearest colour, standard palette,
// no Windows colours.
constexpr ReductionChoices kNone{ReductionMethod::NearestColour, false, false};
// optimised picks OptPalCheck instead of StdPalCheck; windows sets WinColCheck.
constexpr ReductionChoices nearest(bool optimised, bool windows = false)
{
    return {ReductionMethod::NearestColour, optimised, windows};
}
// Ordered dither never asks for the Windows colours.
constexpr ReductionChoices dither(bool optimised)
{
    return {ReductionMethod::OrderedDither, optimised, false};
}
// Error diffusion may, like nearest colour, add the Windows colours.
constexpr ReductionChoices diffusion(bool optimised, bool windows = false)
{
    return {ReductionMethod::FloydSteinberg, optimised, windows};
}

// What must not change: the record (pixel memory, palette handle), its bytes and palette, and
// what the window shows and keeps about it.
struct State {
    // Compared byte for byte with memcmp, so a new pixel pointer or palette handle counts as a
    // change even when the bytes behind it are equal.
    TDib record;
    // The info header plus room for a 256-entry palette, read from the start of BitmapInfo.
    std::vector<std::uint8_t> header;
    std::vector<std::uint8_t> pixels;
    TIntRect crop;
    double widthSheets, heightSheets;
    int across, down;
    // In the order Breit, Hoch, Tief, BreitEd, HochEd, as state() fills them.
    std::vector<QString> texts;
    // The pictures of the load preview, the retouch view and the filter preview, compared with
    // QImage equality.
    std::vector<QImage> views;
};

class RetouchWithoutMemory : public FilterResizeTest, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override
    {
        FilterResizeTest::SetUp();
        // The dialogs get the form as parent; answer() tells them apart by comparing the shown
        // dialog's address with these pointers.
        DepthDownForm = new TDepthDownForm(form.get());
        DepthChangeForm = new TDepthChangeForm(form.get());
        HKForm = new THKForm(form.get());
        // Every modal dialog is routed through answer(), which fills in its controls and accepts
        // it.
        vcl::SetModalResponder([this](QDialog& dialog) { return answer(dialog); });
        // Every question is answered Yes: raise the depth, keep the filtered picture.
        vcl::SetMessageBoxResponder([this](const vcl::MessageBoxCall& call) {
            boxes.push_back(call);
            // A Yes/No question is answered Yes; any other box gets OK.
            return call.buttons == vcl::MsgButtons::YesNo ? int(vcl::IDYES) : int(vcl::IDOK);
        });
    }

    void TearDown() override
    {
        FilterResizeTest::TearDown();
        // Cleared after the base teardown so no pointer into this test's dialogs survives into the
        // next test.
        DepthDownForm = nullptr;
        DepthChangeForm = nullptr;
        HKForm = nullptr;
    }

    bool answer(QDialog& dialog)
    {
        const Case& c = GetParam();
        if (&dialog == DepthChangeForm) {
            // Target depth to list item: 1 is 0, 4 is 1, 8 is 2, and anything else, in practice
            // 24, is 3.
            const int item = c.option == 1 ? 0 : c.option == 4 ? 1 : c.option == 8 ? 2 : 3;
            DepthChangeForm->ColorBox->setCurrentIndex(item);
        } else if (&dialog == DepthDownForm) {
            TDepthDownForm& f = *DepthDownForm;
            (c.reduction.optimisedPalette ? f.OptPalCheck : f.StdPalCheck)->SetChecked(true);
            const ReductionMethod m = c.reduction.method;
            (m == ReductionMethod::OrderedDither    ? f.DitherCheck
             : m == ReductionMethod::FloydSteinberg ? f.FSErrCheck
                                                    : f.NearCheck)
                ->SetChecked(true);
            f.WinColCheck->SetChecked(c.reduction.windowsColours);
        } else if (&dialog == ResizeForm) {
            ResizeForm->SverhCheck->SetChecked(false);
            // 13 x 11 for a 9 x 6 picture grows it in both directions, so the resize must allocate
            // a bigger picture.
            ResizeForm->BreitEdit->SetText("13");
            ResizeForm->HochEdit->SetText("11");
            // Blending is ticked only for option 1, the "resize blended" case.
            ResizeForm->InterpolCheck->SetChecked(c.option == 1);
        } else if (&dialog == HKForm) {
            // Counted so the test can require that the brightness dialog never opened once its
            // backup failed.
            ++brightnessOpenings;
        }
        // Accepting every dialog lets each operation go on to the allocations under test.
        return true;
    }

    // A fresh 9 x 6 picture taken in as a loaded one, a rectangle marked inside it and a layout
    // that a crop or rotation would reset; the views drawn.
    void prepare(int bits)
    {
        // A 9 x 6 picture of the case's depth, placed in form->Dib by the fixture.
        usePicture(9, 6, bits, 3);
        TDib picture = form->Dib;
        // Dib is emptied and the picture handed back through TakeInPicture, the path a loaded
        // picture takes, so texts and views are set as after a load.
        form->Dib = TDib{};
        form->TakeInPicture(picture);
        form->CropRect = {1, 1, 7, 5};
        form->PosterWidthSheets = 2.5;
        form->PosterHeightSheets = 1.5;
        form->SheetsAcross = 3;
        form->SheetsDown = 2;
        // Chosen by name, so the Filter cases run the blur.
        form->FilterComboBox->setCurrentIndex(filterIndex("Weichzeichnen"));
        for (vcl::PaintBox* view : {form->PaintBox1, form->PaintBox2, form->VorschauBox})
            view->Repaint();
        QApplication::processEvents();
    }

    State state() const
    {
        const TDib& d = form->Dib;
        // The header bytes are read straight from the BitmapInfo block.
        const auto* header = reinterpret_cast<const std::uint8_t*>(d.BitmapInfo);
        return {
            d,
            {header, header + sizeof(gdi::BITMAPINFOHEADER) + 256 * sizeof(gdi::RGBQUAD)},
            pixelBytes(d),
            form->CropRect,
            form->PosterWidthSheets,
            form->PosterHeightSheets,
            form->SheetsAcross,
            form->SheetsDown,
            {form->Breit->text(), form->Hoch->text(), form->Tief->text(), form->BreitEd->text(), form->HochEd->text()},
            {form->PaintBox1->Picture(), form->PaintBox2->Picture(), form->VorschauBox->Picture()}};
    }

    void press(Press p)
    {
        switch (p) {
        case Press::Crop: form->SchnittBtn->click(); break;
        case Press::MirrorLeftRight: form->FlipHBtn->click(); break;
        case Press::MirrorTopBottom: form->FlipVBtn->click(); break;
        case Press::RotateLeft: form->RotLeftBtn->click(); break;
        case Press::RotateRight: form->RotRightBtn->click(); break;
        case Press::Resize: form->SizeBtn->click(); break;
        case Press::ColourCount: form->FTiefeBtn->click(); break;
        case Press::Filter: form->GoFilterBtn->click(); break;
        case Press::Brightness: form->HellpBtn->click(); break;
        }
        // Deferred repaints and updates run here, so the state read afterwards includes them.
        QApplication::processEvents();
    }

    std::vector<vcl::MessageBoxCall> errors() const
    {
        // Only boxes with the error icon count; the Yes/No questions answered in SetUp are left
        // out.
        std::vector<vcl::MessageBoxCall> out;
        for (const vcl::MessageBoxCall& b : boxes)
            if (b.icon == vcl::MsgIcon::Error)
                out.push_back(b);
        return out;
    }

    int brightnessOpenings = 0;
};

TEST_P(RetouchWithoutMemory, SaysSoAndLeavesEverythingAsItWas)
{
    const Case& c = GetParam();
    SCOPED_TRACE(c.what);
    // Pass n lets n allocations through and refuses the next one, so every allocation the
    // operation makes fails in turn; the first pass that refuses nothing ends the test.
    for (int allowed = 0; allowed < 40; ++allowed) {
        SCOPED_TRACE(::testing::Message() << "memory runs out after " << allowed << " allocations");
        // Each pass starts from a new picture and layout, so a pass never depends on what the last
        // one left.
        prepare(c.bits);
        const State before = state();
        const int pictures = zelbrix::LivePictureCount();
        const int objects = gdi::LiveObjectCount();
        boxes.clear();
        brightnessOpenings = 0;
        int refused = 0;
        {
            // The limit holds only inside this block; refused() is read before the limiter is
            // destroyed.
            testsupport::MemoryRunsOut memory(allowed);
            press(c.press);
            refused = memory.refused();
        }
        if (refused == 0) {
            // Everything the operation asked for was given: it ran, and no error was shown.
            EXPECT_GT(allowed, 0) << "the operation needs no memory of its own";
            EXPECT_TRUE(errors().empty());
            return;
        }

        const std::vector<vcl::MessageBoxCall> shown = errors();
        // Exactly one error: none means the failure went unnoticed, two means it was reported
        // twice.
        ASSERT_EQ(shown.size(), 1u) << "no message, or more than one";
        EXPECT_EQ(shown[0].text, QString::fromUtf8(c.message));
        EXPECT_EQ(shown[0].caption, c.titleCaption ? vcl::ApplicationTitle() : QStringLiteral("Fehler"));
        EXPECT_EQ(shown[0].buttons, vcl::MsgButtons::Ok);
        EXPECT_EQ(brightnessOpenings, 0);

        const State after = state();
        EXPECT_EQ(std::memcmp(&after.record, &before.record, sizeof(TDib)), 0) << "another record";
        EXPECT_EQ(after.header, before.header);
        EXPECT_EQ(after.pixels, before.pixels);
        // The rectangle is compared side by side because TIntRect is compared field by field here.
        EXPECT_EQ(after.crop.left, before.crop.left);
        EXPECT_EQ(after.crop.top, before.crop.top);
        EXPECT_EQ(after.crop.right, before.crop.right);
        EXPECT_EQ(after.crop.bottom, before.crop.bottom);
        EXPECT_EQ(after.widthSheets, before.widthSheets);
        EXPECT_EQ(after.heightSheets, before.heightSheets);
        EXPECT_EQ(after.across, before.across);
        EXPECT_EQ(after.down, before.down);
        EXPECT_EQ(after.texts, before.texts);
        for (std::size_t v = 0; v < before.views.size(); ++v)
            EXPECT_TRUE(after.views[v] == before.views[v]) << "view " << v << " changed";
        // Both progress bars must be back at 0 after an aborted run.
        EXPECT_EQ(form->ProRetusche->value(), 0);
        EXPECT_EQ(form->ShowProzent->value(), 0);
        // Live picture and GDI object counts equal to those taken before the press show the failed
        // run freed all it had made.
        EXPECT_EQ(zelbrix::LivePictureCount(), pictures);
        EXPECT_EQ(gdi::LiveObjectCount(), objects);
        // Stops after the first failing pass so one fault is not repeated in up to 40 passes;
        // firstOnly cases stop after their first refusal.
        if (::testing::Test::HasFailure() || c.firstOnly)
            return;
    }
    // Reached only when all 40 passes ran out of memory.
    ADD_FAILURE() << "the operation never had memory enough";
}

// Each case is named by its number, and PrintTo prints its description in failures.
INSTANTIATE_TEST_SUITE_P(
    Operations, RetouchWithoutMemory,
    ::testing::Values(Case{"crop 8 bits", 8, Press::Crop, 0, kNone, kNoMemory, false},
                      Case{"crop 4 bits", 4, Press::Crop, 0, kNone, kNoMemory, false},
                      Case{"mirror left to right", 24, Press::MirrorLeftRight, 0, kNone, kNoMemory, false},
                      Case{"mirror top to bottom", 1, Press::MirrorTopBottom, 0, kNone, kNoMemory, false},
                      Case{"rotate left", 24, Press::RotateLeft, 0, kNone, kNoMemory, false},
                      Case{"rotate right", 8, Press::RotateRight, 0, kNone, kNoMemory, false},
                      Case{"resize nearest", 8, Press::Resize, 0, kNone, kNoResize, true},
                      Case{"resize blended", 24, Press::Resize, 1, kNone, kNoResize, true},
                      Case{"raise 1 to 4", 1, Press::ColourCount, 4, kNone, kNoMemory, false},
                      Case{"raise 1 to 8", 1, Press::ColourCount, 8, kNone, kNoMemory, false},
                      Case{"raise 1 to 24", 1, Press::ColourCount, 24, kNone, kNoMemory, false},
                      Case{"raise 4 to 8", 4, Press::ColourCount, 8, kNone, kNoMemory, false},
                      Case{"raise 4 to 24", 4, Press::ColourCount, 24, kNone, kNoMemory, false},
                      Case{"raise 8 to 24", 8, Press::ColourCount, 24, kNone, kNoMemory, false},
                      Case{"24 to 1 by threshold", 24, Press::ColourCount, 1, nearest(false), kNoMemory, false},
                      Case{"24 to 1 by dither", 24, Press::ColourCount, 1, dither(false), kNoMemory, false},
                      Case{"24 to 1 by diffusion", 24, Press::ColourCount, 1, diffusion(false), kNoMemory, false},
                      Case{"8 to 1 by threshold", 8, Press::ColourCount, 1, nearest(false), kNoMemory, false},
                      Case{"4 to 1 by diffusion", 4, Press::ColourCount, 1, diffusion(false), kNoMemory, false},
                      Case{"24 to 4 optimised nearest", 24, Press::ColourCount, 4, nearest(true), kNoMemory, false},
                      Case{"24 to 4 standard nearest", 24, Press::ColourCount, 4, nearest(false), kNoMemory, false},
                      Case{"24 to 4 standard dither", 24, Press::ColourCount, 4, dither(false), kNoMemory, false},
                      Case{"24 to 4 optimised diffusion", 24, Press::ColourCount, 4, diffusion(true), kNoMemory, false},
                      Case{"8 to 4 optimised nearest", 8, Press::ColourCount, 4, nearest(true), kNoMemory, false},
                      Case{"8 to 4 standard diffusion", 8, Press::ColourCount, 4, diffusion(false), kNoMemory, false},
                      Case{"24 to 8 optimised with Windows colours", 24, Press::ColourCount, 8, nearest(true, true),
                           kNoMemory, false},
                      Case{"24 to 8 optimised alone", 24, Press::ColourCount, 8, nearest(true), kNoMemory, false},
                      Case{"24 to 8 standard nearest", 24, Press::ColourCount, 8, nearest(false), kNoMemory, false},
                      Case{"24 to 8 standard dither", 24, Press::ColourCount, 8, dither(false), kNoMemory, false},
                      Case{"24 to 8 optimised diffusion", 24, Press::ColourCount, 8, diffusion(true, true), kNoMemory,
                           false},
                      Case{"24 to 8 standard diffusion", 24, Press::ColourCount, 8, diffusion(false), kNoMemory, false},
                      Case{"filter's bordered copy", 24, Press::Filter, 0, kNone, kNoMemory, false},
                      Case{"filter's raise", 8, Press::Filter, 0, kNone, kNoRaise, false, true},
                      Case{"brightness backup", 4, Press::Brightness, 0, kNone, kNoBackup, true}),
    testsupport::CaseNumber());

} // namespace
