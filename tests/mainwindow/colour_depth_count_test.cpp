// The colour-count button: the dialog's preselection, raising or lowering to the chosen depth,
// and the colour count and preview after every OK.
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QToolButton>

#include "colour_depth_fixture.h"
#include "image/dib_access.h"
#include "platform/vcl/paint_box.h"
#include "support/case_names.h"

namespace {

class ColourCountTest : public ColourDepthTest {
protected:
    void SetUp() override
    {
        ColourDepthTest::SetUp();
        QObject::connect(form->PaintBox1, &vcl::PaintBox::Paint, [this] { ++paints; });
    }

    // Answers the colour-count dialog with `item` (or cancels it when `ok` is false) and the
    // reduction dialog with `reduce`; records which dialogs were shown and the preselection.
    void answer(int item, bool ok, bool reduce = false)
    {
        vcl::SetModalResponder([=, this](QDialog& dialog) {
            shown.push_back(&dialog);
            if (&dialog != DepthChangeForm)
                return reduce;
            preselected = DepthChangeForm->ColorBox->currentIndex();
            DepthChangeForm->ColorBox->setCurrentIndex(item);
            return ok;
        });
    }

    std::vector<QDialog*> shown;
    int preselected = -1;
    int paints = 0;
};

struct PreselectCase {
    int bits;
    int item;
};

class ColourCountPreselect : public ColourCountTest, public ::testing::WithParamInterface<PreselectCase> {};

// OK without a change rewrites the count and repaints, and nothing else happens.
TEST_P(ColourCountPreselect, CurrentDepthAndUnchangedOk)
{
    const PreselectCase c = GetParam();
    usePicture(c.bits == 24 ? depth_test::makeDirect(4, 3, {5, 6, 7}) : depth_test::makePaletted(4, 3, c.bits, {}));
    const std::uint8_t* bits = form->Dib.Bits;
    form->Tief->setText(QStringLiteral("?"));
    vcl::SetModalResponder([&](QDialog& dialog) {
        shown.push_back(&dialog);
        preselected = DepthChangeForm->ColorBox->currentIndex();
        return true;
    });
    form->FTiefeBtnClick(form->FTiefeBtn);
    EXPECT_EQ(shown, std::vector<QDialog*>{DepthChangeForm});
    EXPECT_EQ(preselected, c.item);
    EXPECT_EQ(form->Dib.Bits, bits);
    EXPECT_EQ(form->Tief->text(), QString::number(1 << c.bits));
    EXPECT_EQ(paints, 1);
    expectNothingLeft();
}

INSTANTIATE_TEST_SUITE_P(Depths, ColourCountPreselect,
                         ::testing::Values(PreselectCase{1, 0}, PreselectCase{4, 1}, PreselectCase{8, 2},
                                           PreselectCase{24, 3}),
                         testsupport::CaseNumber());

TEST_F(ColourCountTest, CancelLeavesEverything)
{
    usePicture(depth_test::makePaletted(4, 3, 1, {}));
    form->Tief->setText(QStringLiteral("unverändert"));
    answer(2, false);
    form->FTiefeBtn->click();
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(DibBitCount(form->Dib), 1);
    EXPECT_EQ(form->Tief->text(), QStringLiteral("unverändert"));
    EXPECT_EQ(paints, 0);
}

TEST_F(ColourCountTest, MoreColoursRaiseThePicture)
{
    usePicture(depth_test::makePaletted(4, 3, 1, {}));
    answer(2, true);
    form->FTiefeBtn->click();
    EXPECT_EQ(shown, std::vector<QDialog*>{DepthChangeForm});
    EXPECT_EQ(DibBitCount(form->Dib), 8);
    EXPECT_EQ(form->Tief->text(), QStringLiteral("256"));
    EXPECT_EQ(paints, 1);
    expectNothingLeft();
}

TEST_F(ColourCountTest, FewerColoursGoThroughTheReductionDialog)
{
    for (bool reduce : {false, true}) {
        usePicture(depth_test::makeDirect(4, 3, {5, 6, 7}));
        shown.clear();
        answer(1, true, reduce);
        form->FTiefeBtn->click();
        EXPECT_EQ(shown, (std::vector<QDialog*>{DepthChangeForm, DepthDownForm}));
        EXPECT_EQ(DibBitCount(form->Dib), reduce ? 4 : 24);
        EXPECT_EQ(form->Tief->text(), reduce ? QStringLiteral("16") : QStringLiteral("16777216"));
        expectNothingLeft();
    }
    EXPECT_EQ(paints, 2);
}

// When the raised picture cannot be made, the user is told and the count of the unchanged depth
// is shown.
TEST_F(ColourCountTest, FailedRaiseShowsTheUnchangedCount)
{
    usePicture(depth_test::makePaletted(20000, 20000, 8, {}));
    form->Tief->setText(QStringLiteral("?"));
    AnswerMessageBoxes(vcl::IDOK);
    answer(3, true);
    form->FTiefeBtn->click();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("Fehler: Nicht genügent Speicher für diese Aktion!"));
    EXPECT_EQ(DibBitCount(form->Dib), 8);
    EXPECT_EQ(form->Tief->text(), QStringLiteral("256"));
    expectNothingLeft();
}

} // namespace
