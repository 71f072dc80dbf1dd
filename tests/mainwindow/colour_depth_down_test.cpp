// The reduction dialog's enabled states and palette rule, the choices it passes on, and the
// replacement of the current picture.
#include <QDialog>
#include <QLineEdit>

#include "colour_depth_fixture.h"
#include "image/dib_access.h"
#include "image/httables.h"
#include "image/mydither.h"
#include "platform/vcl/check_box.h"
#include "support/case_names.h"

namespace {

using depth_test::Rgb;

// The reduction dialog's expected enabled states on opening: both palette ticks, the dither tick,
// the nearest and error-diffusion ticks, the Windows-colours tick, and the dialog's Is8Bit flag.
struct Enabled {
    bool palettes, dither, nearAndError, winCol, is8Bit;
};

// One opening: the target depth, which palette is ticked before the dialog opens, and the states
// the dialog must show.
struct SetUpCase {
    int target;
    bool standardPalette;
    Enabled enabled;
};

class ReductionDialogSetUp : public ColourDepthTest, public ::testing::WithParamInterface<SetUpCase> {};

TEST_P(ReductionDialogSetUp, EnabledStatesForTheTarget)
{
    const SetUpCase c = GetParam();
    // The picture is 24-bit, so every target from 1 to 8 is a reduction and the dialog is shown.
    usePicture(depth_test::makeDirect(3, 3, {1, 2, 3}));
    // The two palette ticks are set opposite to each other, so the dialog opens with exactly one
    // palette chosen.
    DepthDownForm->StdPalCheck->SetChecked(c.standardPalette);
    DepthDownForm->OptPalCheck->SetChecked(!c.standardPalette);
    int shown = 0;
    vcl::SetModalResponder([&](QDialog& dialog) {
        ++shown;
        EXPECT_EQ(&dialog, DepthDownForm);
        TDepthDownForm& f = *DepthDownForm;
        EXPECT_EQ(f.OptPalCheck->isEnabled(), c.enabled.palettes);
        EXPECT_EQ(f.StdPalCheck->isEnabled(), c.enabled.palettes);
        EXPECT_EQ(f.DitherCheck->isEnabled(), c.enabled.dither);
        EXPECT_EQ(f.NearCheck->isEnabled(), c.enabled.nearAndError);
        EXPECT_EQ(f.FSErrCheck->isEnabled(), c.enabled.nearAndError);
        EXPECT_EQ(f.WinColCheck->isEnabled(), c.enabled.winCol);
        EXPECT_EQ(f.Is8Bit, c.enabled.is8Bit);
        // Cancels, so the checks below see the picture unchanged after a single opening.
        return false;
    });
    form->DepthDownTo(c.target);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(DibBitCount(form->Dib), 24);
    // Even when cancelled, the load bar is reset once, from the fixture's 37 to 0, and moves no
    // further.
    EXPECT_EQ(form->ShowProzent->value(), 0);
    EXPECT_EQ(loadBar, std::vector<int>{0});
    expectNothingLeft();
}

// For 8 bits the Windows colours are enabled whichever palette is selected.
INSTANTIATE_TEST_SUITE_P(Targets, ReductionDialogSetUp,
                         ::testing::Values(SetUpCase{1, false, {false, false, true, false, false}},
                                           SetUpCase{4, false, {true, false, true, false, false}},
                                           SetUpCase{4, true, {true, false, true, false, false}},
                                           SetUpCase{8, false, {true, false, true, true, true}},
                                           SetUpCase{8, true, {true, true, true, true, true}}),
                         testsupport::CaseNumber());

TEST_F(ColourDepthTest, PaletteRuleMovesADitherThatIsNoLongerOffered)
{
    usePicture(depth_test::makeDirect(3, 3, {1, 2, 3}));
    vcl::SetModalResponder([&](QDialog&) {
        TDepthDownForm& f = *DepthDownForm;
        EXPECT_FALSE(f.DitherCheck->isEnabled());
        EXPECT_TRUE(f.WinColCheck->isEnabled());
        // Choosing the standard palette enables dither and disables the Windows colours; going
        // back reverses both.
        f.StdPalCheck->click();
        EXPECT_TRUE(f.DitherCheck->isEnabled());
        EXPECT_FALSE(f.WinColCheck->isEnabled());
        f.DitherCheck->click();
        EXPECT_TRUE(f.DitherCheck->Checked());
        // Going back to the optimised palette, where dither is not offered, moves the selection
        // from dither to error diffusion instead of leaving a disabled tick checked.
        f.OptPalCheck->click();
        EXPECT_FALSE(f.DitherCheck->isEnabled());
        EXPECT_TRUE(f.WinColCheck->isEnabled());
        EXPECT_FALSE(f.DitherCheck->Checked());
        EXPECT_TRUE(f.FSErrCheck->Checked());
        return false;
    });
    form->DepthDownTo(8);
}

// The dither stays selected from an 8-bit reduction: disabled for 4 bits, where it means the
// nearest entry, and for 1 bit, where it means error diffusion.
TEST_F(ColourDepthTest, SelectionsStayBetweenReductions)
{
    // Random colours from seed 17, so neighbouring pixels differ and the dither result varies from
    // pixel to pixel.
    usePicture(depth_test::makeRandomDirect(7, 4, 17));
    const std::uint8_t* originalBits = form->Dib.Bits;
    std::vector<Rgb> original;
    // The colours are read before the reduction, because the reduction replaces Dib.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 7; ++x)
            original.push_back(depth_test::shownColour(form->Dib, x, y));
    vcl::SetModalResponder([&](QDialog&) {
        DepthDownForm->StdPalCheck->click();
        DepthDownForm->DitherCheck->click();
        return true;
    });
    form->DepthDownTo(8);
    ASSERT_EQ(DibBitCount(form->Dib), 8);
    // A new buffer shows that the picture was replaced, not converted in place.
    EXPECT_NE(form->Dib.Bits, originalBits);
    EXPECT_EQ(depth_test::logEntry(form->Dib, 100), HalftonePalette[100]);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 7; ++x) {
            const Rgb c = original[std::size_t(y * 7 + x)];
            // The ordered dither gets the row counted from the other end: 3 - y for a height of 4.
            EXPECT_EQ(getpixel(form->Dib, x, y), OrderedDitherIndex(c[0], c[1], c[2], x, 3 - y)) << x << "," << y;
        }
    expectNothingLeft();

    // The nearest-colour table below is worked out from this 8-bit picture before the next
    // reduction replaces it.
    const TDib eight = form->Dib;
    std::vector<std::uint32_t> nearest;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 7; ++x) {
            const Rgb c = depth_test::shownColour(eight, x, y);
            std::uint32_t best = 0;
            int bestDistance = 1 << 30;
            // Squared distance to each of the 16 standard colours. The strict < keeps the lowest
            // index on a tie, and 1 << 30 is above the largest possible distance, 3 * 255 * 255 =
            // 195075.
            for (std::uint32_t i = 0; i < 16; ++i) {
                const auto& e = StdPalette16[i];
                const int d = (e[0] - c[0]) * (e[0] - c[0]) + (e[1] - c[1]) * (e[1] - c[1]) + (e[2] - c[2]) * (e[2] - c[2]);
                if (d < bestDistance) {
                    bestDistance = d;
                    best = i;
                }
            }
            nearest.push_back(best);
        }
    // This responder also answers the 1-bit reduction further down.
    vcl::SetModalResponder([&](QDialog&) {
        EXPECT_FALSE(DepthDownForm->DitherCheck->isEnabled());
        EXPECT_TRUE(DepthDownForm->DitherCheck->Checked());
        return true;
    });
    // Dither is ticked but disabled for 4 bits, so every pixel must be the nearest standard
    // colour.
    form->DepthDownTo(4);
    ASSERT_EQ(DibBitCount(form->Dib), 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 7; ++x)
            EXPECT_EQ(getpixel(form->Dib, x, y), nearest[std::size_t(y * 7 + x)]) << x << "," << y;

    // The error diffusion of the 4-bit picture onto black and white, made beside the window.
    TDib expected;
    // A 1-bit picture of the same size, made by the test itself and freed with deldib at the end.
    newdib(expected, 7, 4, 1, nullptr, 0);
    // The diffusion starts from the 4-bit picture, which is also the source of the window's 1-bit
    // reduction; the progress callback does nothing.
    ASSERT_TRUE(FloydSteinbergDither(form->Dib, expected, [](int) {}));
    form->DepthDownTo(1);
    ASSERT_EQ(DibBitCount(form->Dib), 1);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 7; ++x)
            EXPECT_EQ(getpixel(form->Dib, x, y), getpixel(expected, x, y)) << x << "," << y;
    deldib(expected);
}

// With the standard palette the tick of the Windows colours has no effect.
TEST_F(ColourDepthTest, StandardPaletteIgnoresTheWindowsColours)
{
    usePicture(depth_test::makeDirect(5, 2, {40, 200, 90}));
    // Ticked before opening and left alone by the responder, so the reduction runs with the
    // standard palette, the nearest colour and the Windows colours ticked.
    DepthDownForm->StdPalCheck->SetChecked(true);
    DepthDownForm->NearCheck->SetChecked(true);
    vcl::SetModalResponder([&](QDialog&) {
        EXPECT_TRUE(DepthDownForm->WinColCheck->isEnabled());
        EXPECT_TRUE(DepthDownForm->WinColCheck->Checked());
        return true;
    });
    form->DepthDownTo(8);
    ASSERT_EQ(DibBitCount(form->Dib), 8);
    for (int k = 0; k < 256; ++k)
        ASSERT_EQ(depth_test::logEntry(form->Dib, k), HalftonePalette[std::size_t(k)]) << "entry " << k;
    expectNothingLeft();
}

TEST_F(ColourDepthTest, OptimisedReductionReportsItsLoopsOnTheLoadBar)
{
    usePicture(depth_test::makeDirect(4, 3, {200, 100, 50}));
    // The crop rectangle and the count text are set to values the reduction must keep.
    form->CropRect = {0, 1, 2, 3};
    form->Tief->setText(QStringLiteral("16777216"));
    vcl::SetModalResponder([&](QDialog&) {
        // Ticked inside the responder, after the dialog's own opening set-up, so these are the
        // choices that get passed on.
        DepthDownForm->OptPalCheck->SetChecked(true);
        DepthDownForm->WinColCheck->SetChecked(false);
        DepthDownForm->NearCheck->SetChecked(true);
        return true;
    });
    form->DepthDownTo(8);
    ASSERT_EQ(DibBitCount(form->Dib), 8);
    EXPECT_EQ(depth_test::logEntry(form->Dib, 0), (Rgb{192, 96, 48}));
    // The one-colour picture maps every pixel to entry 0; (3, 2) is its last pixel.
    EXPECT_EQ(getpixel(form->Dib, 3, 2), 0u);
    // Reset, the count's rows, its reset, the pixel rows, the final reset.
    EXPECT_EQ(loadBar, (std::vector<int>{0, 50, 100, 0, 50, 100, 0}));
    EXPECT_TRUE(retouchBar.empty());
    EXPECT_EQ(form->CropRect.top, 1);
    EXPECT_EQ(form->Tief->text(), QStringLiteral("16777216"));
    expectNothingLeft();
}

// Only memory that runs out is reported: asked for a depth that is no reduction, the confirmed
// dialog changes nothing and nothing is said.
TEST_F(ColourDepthTest, ATargetThatIsNoReductionSaysNothing)
{
    // The picture is already 8 bits with a palette, so an 8-bit target is no reduction.
    usePicture(depth_test::makePaletted(4, 3, 8, {{1, 2, 3}}));
    const TDib before = form->Dib;
    AnswerMessageBoxes(vcl::IDOK);
    vcl::SetModalResponder([](QDialog&) { return true; });
    form->DepthDownTo(8);
    EXPECT_TRUE(boxes.empty());
    // The same buffer shows that nothing was converted or replaced.
    EXPECT_EQ(form->Dib.Bits, before.Bits);
    EXPECT_EQ(DibBitCount(form->Dib), 8);
    expectNothingLeft();
}

} // namespace
