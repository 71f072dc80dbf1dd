#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>


#include "filter_resize_fixture.h"
#include "platform/vcl/paint_box.h"
#include "platform/zelbrix/dib_store.h"
#include "retouch/filter_table.h"
#include "support/filter_index.h"

namespace {

const QString kDepthQuestion = QStringLiteral(
    "Für diese Aktion muß die Farbtiefe des Bildes auf 16,7 Millionen Farben hochgerechnet werden, dadurch "
    "erhöhert sich der Speicherbedarf. Wollen Sie fortfahren?");
const QString kKeepQuestion = QStringLiteral("Wollen Sie das Ergebnis bebehalten?");

class FilterWindowTest : public FilterResizeTest {
protected:
    void SetUp() override
    {
        FilterResizeTest::SetUp();
        // What the retouch view shows each time it is drawn: the picture's bytes at that moment.
        QObject::connect(form->PaintBox2, &vcl::PaintBox::Paint, form.get(),
                         [this] { painted.push_back(pixelBytes(form->Dib)); });
    }

    // Answers the depth question with `depth` and the keep question with `keep`, recording
    // every box and the picture's bytes as the keep question opens.
    void answer(int depth, int keep)
    {
        vcl::SetMessageBoxResponder([this, depth, keep](const vcl::MessageBoxCall& call) {
            boxes.push_back(call);
            if (call.text == kKeepQuestion) {
                atKeepQuestion = pixelBytes(form->Dib);
                paintsBeforeKeep = int(painted.size());
                return keep;
            }
            return call.text == kDepthQuestion ? depth : int(vcl::IDOK);
        });
    }

    void runFilter(const char* name)
    {
        form->FilterComboBox->setCurrentIndex(filterIndex(name));
        form->GoFilterBtn->click();
    }

    // Vertical black | white boundary in the middle of a 24-bit picture.
    void useBoundaryPicture(int width, int height)
    {
        usePicture(width, height, 24);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                setpixel(form->Dib, x, y, x < width / 2 ? 0 : 0xFFFFFF);
    }

    std::vector<std::vector<std::uint8_t>> painted;
    std::vector<std::uint8_t> atKeepQuestion;
    int paintsBeforeKeep = -1;
};

// The kept result is the filtered picture; the retouch view showed it while the question was
// open and shows it afterwards.
TEST_F(FilterWindowTest, AKeptResultStaysAndIsShownWhileTheQuestionIsOpen)
{
    useBoundaryPicture(10, 6);
    const std::uint8_t* bits = form->Dib.Bits;
    form->CropRect = {1, 1, 5, 5};
    answer(vcl::IDYES, vcl::IDYES);
    runFilter("Ecken horizontal finden");

    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, kKeepQuestion);
    EXPECT_EQ(boxes[0].caption, "Ist das Ergebnis Ok?");
    EXPECT_EQ(boxes[0].buttons, vcl::MsgButtons::YesNo);
    EXPECT_EQ(boxes[0].icon, vcl::MsgIcon::Question);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 10; ++x)
            ASSERT_EQ(getpixel(form->Dib, x, y), x == 4 || x == 5 ? 0xFFFFFFu : 0u) << x << ", " << y;
    ASSERT_GE(paintsBeforeKeep, 1) << "the view was not drawn before the question";
    EXPECT_EQ(painted[std::size_t(paintsBeforeKeep) - 1], atKeepQuestion);
    EXPECT_EQ(painted.back(), pixelBytes(form->Dib));
    // Filtering works in place: same record, size, crop.
    EXPECT_EQ(form->Dib.Bits, bits);
    EXPECT_EQ(form->CropRect.right, 5);
}

TEST_F(FilterWindowTest, AnsweringNoRestoresEveryByteAndShowsThePictureAgain)
{
    usePicture(13, 7, 24, 4);
    const std::vector<std::uint8_t> before = pixelBytes(form->Dib);
    answer(vcl::IDYES, vcl::IDNO);
    runFilter("Lithograph");
    EXPECT_NE(atKeepQuestion, before);
    EXPECT_EQ(pixelBytes(form->Dib), before);
    EXPECT_EQ(painted.back(), before);
}

// The bar: 0, the copy's rows, the filter's rows, 0 while the question is open, the undo's rows
// on No, and 0 at the end.
TEST_F(FilterWindowTest, TheRetouchBarRunsOverEachPass)
{
    const struct {
        int keep;
        std::vector<int> values;
    } cases[] = {{vcl::IDYES, {0, 50, 100, 0, 50, 100, 0}}, {vcl::IDNO, {0, 50, 100, 0, 50, 100, 0, 50, 100, 0}}};
    for (const auto& c : cases) {
        usePicture(5, 3, 24);
        answer(vcl::IDYES, c.keep);
        form->ProRetusche->setValue(7);
        const std::vector<int>& seen = recordValues(form->ProRetusche);
        runFilter("Weichzeichnen");
        EXPECT_EQ(seen, c.values) << c.keep;
        QObject::disconnect(form->ProRetusche, &QProgressBar::valueChanged, nullptr, nullptr);
    }
}

TEST_F(FilterWindowTest, APalettedPictureIsLeftAloneWhenTheUserDeclinesTheRaise)
{
    usePicture(9, 5, 8);
    const TDib old = form->Dib;
    const std::vector<std::uint8_t> before = pixelBytes(old);
    form->Tief->setText("256");
    answer(vcl::IDNO, vcl::IDYES);
    runFilter("Emboss");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, kDepthQuestion);
    EXPECT_EQ(boxes[0].caption, "Farbtiefe anpassen?");
    EXPECT_EQ(boxes[0].buttons, vcl::MsgButtons::YesNo);
    EXPECT_EQ(boxes[0].icon, vcl::MsgIcon::Question);
    EXPECT_EQ(form->Dib.Bits, old.Bits);
    EXPECT_EQ(pixelBytes(form->Dib), before);
    EXPECT_EQ(form->Tief->text(), "256");
    EXPECT_TRUE(painted.empty());
}

// Raised, filtered, then rejected: the picture stays at 24 bits with the colours it had.
TEST_F(FilterWindowTest, ARaisedPictureStaysRaisedWhenTheResultIsRejected)
{
    usePicture(9, 5, 4, 3);
    TDib paletted = form->Dib;
    std::vector<std::uint32_t> colours;
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 9; ++x) {
            const auto& e = paletted.LogPalette.palPalEntry[getpixel(paletted, x, y)];
            colours.push_back(std::uint32_t(e.peBlue) | std::uint32_t(e.peGreen) << 8 | std::uint32_t(e.peRed) << 16);
        }
    answer(vcl::IDYES, vcl::IDNO);
    runFilter("Stark Schärfen");
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, kDepthQuestion);
    EXPECT_EQ(boxes[1].text, kKeepQuestion);
    EXPECT_EQ(DibBitCount(form->Dib), 24);
    EXPECT_EQ(form->Tief->text(), "16777216");
    std::size_t i = 0;
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 9; ++x)
            ASSERT_EQ(getpixel(form->Dib, x, y), colours[i++]) << x << ", " << y;
}

// An 8-bit picture whose 24-bit form passes what the library makes: the raise fails, and the
// count shown stays.
TEST_F(FilterWindowTest, ARaiseThatFailsIsReported)
{
    usePicture(1, 1, 8);
    TDib large{};
    newdib(large, 20000, 20000, 8, nullptr, 0);
    ASSERT_NE(large.Bits, nullptr);
    deldib(form->Dib);
    form->Dib = large;
    form->Tief->setText("?");
    answer(vcl::IDYES, vcl::IDYES);
    runFilter("Weichzeichnen");
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].text, "Die Farbtiefe konnte nicht hochgerechnet werden (Speichermangel?).");
    EXPECT_EQ(boxes[1].caption, "Fehler");
    EXPECT_EQ(boxes[1].icon, vcl::MsgIcon::Error);
    EXPECT_EQ(form->Dib.Bits, large.Bits);
    EXPECT_EQ(form->Tief->text(), "256");
}

// A picture just under the library's limit whose bordered copy passes it: the filter says so,
// the picture stays, nothing is left allocated.
TEST_F(FilterWindowTest, ABorderedCopyThatCannotBeMadeIsReported)
{
    TDib large{};
    newdib(large, 16384, 21845, 24, nullptr, 0);
    ASSERT_NE(large.Bits, nullptr);
    deldib(form->Dib);
    form->Dib = large;
    setpixel(form->Dib, 0, 0, 0x123456);
    const int pictures = zelbrix::LivePictureCount();
    const int objects = gdi::LiveObjectCount();
    answer(vcl::IDYES, vcl::IDYES);
    runFilter("Stark Weichzeichnen");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Fehler: Nicht genügent Speicher für diese Aktion!");
    EXPECT_EQ(boxes[0].caption, "Fehler");
    EXPECT_EQ(boxes[0].icon, vcl::MsgIcon::Error);
    EXPECT_EQ(form->Dib.Bits, large.Bits);
    EXPECT_EQ(getpixel(form->Dib, 0, 0), 0x123456u);
    EXPECT_EQ(form->ProRetusche->value(), 0);
    EXPECT_EQ(zelbrix::LivePictureCount(), pictures);
    EXPECT_EQ(gdi::LiveObjectCount(), objects);
}

TEST_F(FilterWindowTest, AFilterRunLeavesNoPictureOrObjectBehind)
{
    usePicture(31, 17, 8);
    const int pictures = zelbrix::LivePictureCount();
    const int objects = gdi::LiveObjectCount();
    for (int keep : {vcl::IDYES, vcl::IDNO}) {
        answer(vcl::IDYES, keep);
        runFilter("Psychdist");
        EXPECT_EQ(zelbrix::LivePictureCount(), pictures);
        EXPECT_EQ(gdi::LiveObjectCount(), objects - 1) << "the raised picture has no palette handle";
    }
}

} // namespace
