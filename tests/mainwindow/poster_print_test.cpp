#include <QImage>
#include <QProgressBar>

#include <algorithm>
#include <iterator>

#include "platform/vcl/check_box.h"
#include "platform/vcl/picture_button.h"
#include "platform/vcl/spin_edit.h"
#include "poster/sheet.h"
#include "poster_fixture.h"

namespace {

constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kGreen = 0xFF00FF00;
constexpr QRgb kBlue = 0xFF0000FF;
constexpr QRgb kYellow = 0xFFFFFF00;

// Image area of a 2400 x 3400 page with 5 % glue margins.
constexpr int kIW = 2280;
constexpr int kIH = 3230;

struct Box {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    bool empty() const { return right < 0; }
};

// The dark pixels of a page inside a rectangle: where a note was written.
Box darkPixels(const QImage& page, int x0, int y0, int x1, int y1)
{
    Box b;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (qGray(page.pixel(x, y)) < 128) {
                b.left = std::min(b.left, x);
                b.top = std::min(b.top, y);
                b.right = std::max(b.right, x);
                b.bottom = std::max(b.bottom, y);
            }
    return b;
}

bool hasTopCutLine(const QImage& p) { return p.pixel(100, 0) != p.pixel(100, 5); }
bool hasLeftCutLine(const QImage& p) { return p.pixel(0, 100) != p.pixel(5, 100); }

} // namespace

// A 300 x 300 picture of four coloured quarters, two sheets wide: a 2 x 2 poster.
class PosterPrintTest : public PosterWindowTest {
protected:
    void SetUp() override
    {
        PosterWindowTest::SetUp();
        loadQuarters(300, 300);
        form->BreitEd->SetText(QStringLiteral("2"));
        ASSERT_EQ(form->SheetsAcross, 2);
        ASSERT_EQ(form->SheetsDown, 2);
    }

    const std::vector<QImage>& print()
    {
        form->PrintBtnClick(form->GoBtn1);
        return printer::Printer().RasterPages();
    }

    // The quarter seen near the top left of a page's image area names the sheet.
    static QRgb quarter(const QImage& page) { return page.pixel(300, 300); }
};

TEST_F(PosterPrintTest, DefaultsGiveOnePagePerSheetRowByRow)
{
    const auto& pages = print();
    ASSERT_EQ(pages.size(), 4u);
    const QRgb expected[] = {kRed, kGreen, kBlue, kYellow};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(pages[std::size_t(i)].size(), QSize(2400, 3400));
        EXPECT_EQ(quarter(pages[std::size_t(i)]), expected[i]) << "page " << i;
    }
    EXPECT_EQ(printer::Printer().Printing(), false);
    EXPECT_EQ(form->ProgressBar1->value(), 0);
    EXPECT_EQ(form->ProgressBar1->maximum(), 4);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(PosterPrintTest, ColumnByColumnOrder)
{
    form->RadioButton2->click();
    const auto& pages = print();
    ASSERT_EQ(pages.size(), 4u);
    const QRgb expected[] = {kRed, kBlue, kGreen, kYellow};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(quarter(pages[std::size_t(i)]), expected[i]) << "page " << i;
}

TEST_F(PosterPrintTest, CutLinesSpareThePosterEdgeNotesOnlyOnInnerSheets)
{
    const auto& pages = print();
    ASSERT_EQ(pages.size(), 4u);
    const struct {
        bool top, left, notes;
    } sheets[] = {{false, false, true}, {false, true, false}, {true, false, false}, {true, true, false}};
    for (int i = 0; i < 4; ++i) {
        const QImage& p = pages[std::size_t(i)];
        EXPECT_EQ(hasTopCutLine(p), sheets[i].top) << "page " << i;
        EXPECT_EQ(hasLeftCutLine(p), sheets[i].left) << "page " << i;
        // Sheet (0,0) keeps white glue margins but for its notes; the others carry none there.
        if (i == 0) {
            EXPECT_FALSE(darkPixels(p, 0, kIH, 2400, 3400).empty());
            EXPECT_FALSE(darkPixels(p, kIW, 0, 2400, kIH).empty());
        }
        if (i == 1) {
            EXPECT_TRUE(darkPixels(p, 0, kIH, 2400, 3400).empty()) << "page " << i;
        }
    }
}

TEST_F(PosterPrintTest, CutLinePatternAtExactPixels)
{
    const auto& pages = print();
    ASSERT_EQ(pages.size(), 4u);
    const QImage& p = pages[3]; // sheet (1,1): both lines
    for (int x = 2; x <= 28; ++x)
        ASSERT_EQ(p.pixel(x, 0), kBlack) << x;
    for (int x = 29; x <= 58; ++x)
        ASSERT_EQ(p.pixel(x, 1), kWhite) << x;
    for (int x = 59; x <= 88; ++x)
        ASSERT_EQ(p.pixel(x, 0), kBlack) << x;
    EXPECT_EQ(p.pixel(300, 2), kYellow); // two pixels wide
    // The left line goes on from where the top line ended after 2280 positions: counter 0 just
    // after the 76th flip, so black, for 29 positions from y = 0; it owns the corner.
    EXPECT_EQ(p.pixel(0, 0), kBlack);
    EXPECT_EQ(p.pixel(1, 28), kBlack);
    EXPECT_EQ(p.pixel(0, 29), kWhite);

    const QImage& left = pages[1]; // sheet (1,0): the left line alone starts from black and 0
    EXPECT_EQ(left.pixel(0, 28), kBlack);
    EXPECT_EQ(left.pixel(1, 29), kWhite);
}

TEST_F(PosterPrintTest, GlueLinePatternAtExactPixels)
{
    form->CheckBox2->click();
    const auto& pages = print();
    ASSERT_EQ(pages.size(), 4u);
    const QImage& p = pages[0]; // sheet (0,0): bottom and right glue lines
    const int y = kIH - 1;
    for (int x = 0; x <= 8; ++x)
        ASSERT_EQ(p.pixel(x, y), kBlack) << x;
    for (int x = 9; x <= 28; ++x)
        ASSERT_EQ(p.pixel(x, y), kBlue) << x; // untouched: the picture shows
    for (int x = 29; x <= 38; ++x)
        ASSERT_EQ(p.pixel(x, y - 1), kWhite) << x;
    for (int x = 59; x <= 68; ++x)
        ASSERT_EQ(p.pixel(x, y), kBlack) << x;
    EXPECT_EQ(p.pixel(5, y - 2), kBlue);
    // The right line goes on from the bottom line's 2280 positions: a black dash at y 0 to 8.
    EXPECT_EQ(p.pixel(kIW - 1, 0), kBlack);
    EXPECT_EQ(p.pixel(kIW - 2, 8), kBlack);
    EXPECT_EQ(p.pixel(kIW - 3, 0), kRed);
    EXPECT_EQ(p.pixel(kIW - 1, 9), kRed);
    // The last row and column have no glue lines at the poster edge.
    const QImage& last = pages[3];
    EXPECT_EQ(last.pixel(5, kIH - 1), last.pixel(5, kIH - 5));
}

TEST_F(PosterPrintTest, NotesSitCentredInTheirMargins)
{
    const auto& pages = print();
    ASSERT_FALSE(pages.empty());
    const QImage& p = pages[0];
    const Box bottom = darkPixels(p, 0, kIH, 2400, 3400);
    ASSERT_FALSE(bottom.empty());
    EXPECT_GE(bottom.top, kIH);
    EXPECT_NEAR((bottom.left + bottom.right) / 2.0, 1200, 40);
    const Box right = darkPixels(p, kIW, 0, 2400, kIH);
    ASSERT_FALSE(right.empty());
    EXPECT_GE(right.left, kIW);
    EXPECT_NEAR((right.top + right.bottom) / 2.0, 1700, 120);
    EXPECT_GT(right.bottom - right.top, 20 * (bottom.bottom - bottom.top)); // one character a line
}

TEST_F(PosterPrintTest, SwitchedOffSheetsLeftOutOnlyWhenAsked)
{
    form->PageOff[poster::pageOffIndex(1, 0)] = 1;
    EXPECT_EQ(print().size(), 4u); // "Alle Seiten drucken"

    form->RadioButton4->click();
    std::vector<int> positions;
    QObject::connect(form->ProgressBar1, &QProgressBar::valueChanged,
                     [&](int v) { positions.push_back(v); });
    const auto& pages = print();
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(quarter(pages[0]), kRed);
    EXPECT_EQ(quarter(pages[1]), kBlue);
    EXPECT_EQ(quarter(pages[2]), kYellow);
    EXPECT_EQ(positions, (std::vector<int>{1, 2, 3, 4, 0})); // the skipped sheet counts too
}

TEST_F(PosterPrintTest, FirstPrintedSheetOpensTheJobWhicheverItIs)
{
    form->RadioButton4->click();
    form->PageOff[poster::pageOffIndex(0, 0)] = 1;
    const auto& pages = print();
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(quarter(pages[0]), kGreen);
}

TEST_F(PosterPrintTest, EverySheetSwitchedOffOpensNoJob)
{
    form->RadioButton4->click();
    for (int c = 0; c < 2; ++c)
        for (int r = 0; r < 2; ++r)
            form->PageOff[poster::pageOffIndex(c, r)] = 1;
    std::vector<int> positions;
    QObject::connect(form->ProgressBar1, &QProgressBar::valueChanged,
                     [&](int v) { positions.push_back(v); });
    int jobs = 0;
    QObject::connect(form->ProgressBar1, &QProgressBar::valueChanged,
                     [&] { jobs += printer::Printer().Printing() ? 1 : 0; });
    EXPECT_TRUE(print().empty());
    EXPECT_EQ(jobs, 0);
    EXPECT_EQ(positions, (std::vector<int>{1, 2, 3, 4, 0}));
}

TEST_F(PosterPrintTest, WithoutGlueMarginTheWholePageCarriesThePicture)
{
    form->CheckBox8->click();
    form->CheckBox3->click(); // lines at the poster edge too
    form->CheckBox2->setEnabled(true);
    form->CheckBox2->click();
    const auto& pages = print();
    ASSERT_EQ(pages.size(), 4u);
    const QImage& p = pages[0];
    EXPECT_EQ(p.pixel(2390, 3390), kBlue); // the picture reaches the page's corner
    EXPECT_TRUE(hasTopCutLine(p));         // every sheet has both cut lines
    EXPECT_TRUE(hasLeftCutLine(p));
    EXPECT_EQ(p.pixel(0, 3399), kBlack);   // glue lines along the page's last rows
    EXPECT_EQ(p.pixel(2399, 0), kBlack);
    // NoGlueAtEdge is still set: the last column has no right glue line.
    EXPECT_EQ(pages[1].pixel(2399, 5), pages[1].pixel(2395, 5));
    EXPECT_NE(p.pixel(2399, 5), p.pixel(2395, 5));
}

TEST_F(PosterPrintTest, OneSheetHighGetsNoNotes)
{
    loadPlain(300, 300, 0xE0E0E0); // light, so that only notes would be dark
    if (form->CheckBox6->Checked())
        form->CheckBox6->click();
    form->HochEd->SetText(QStringLiteral("1"));
    form->BreitEd->SetText(QStringLiteral("3"));
    const auto& pages = print();
    ASSERT_EQ(pages.size(), 3u);
    for (const QImage& p : pages)
        EXPECT_TRUE(darkPixels(p, 2, kIH, 2400, 3400).empty());
}

TEST_F(PosterPrintTest, ClickResetsTheButtonAndASecondRequestInsideTheRunIsIgnored)
{
    form->GoBtn1Pressed = true;
    std::vector<bool> panelsEnabled;
    QObject::connect(form->ProgressBar1, &QProgressBar::valueChanged, [&](int v) {
        if (v == 1) {
            panelsEnabled.push_back(form->Panel6->isEnabled());
            form->PrintBtnClick(form->GoBtn1); // as if clicked while the printer ran the loop
        }
    });
    const auto& pages = print();
    EXPECT_FALSE(form->GoBtn1Pressed);
    EXPECT_EQ(pages.size(), 4u);
    EXPECT_EQ(panelsEnabled, std::vector<bool>{false});
    EXPECT_TRUE(form->Panel6->isEnabled());
    EXPECT_TRUE(form->Panel7->isEnabled());
}

TEST_F(PosterPrintTest, FailureMidJobAbortsTheJobAndSaysWhy)
{
    // The printer fails after the second sheet.
    QObject::connect(form->ProgressBar1, &QProgressBar::valueChanged, [&](int v) {
        if (v == 2)
            throw printer::PrinterError(QStringLiteral("Der Drucker antwortet nicht."));
    });
    const auto& pages = print();
    EXPECT_FALSE(printer::Printer().Printing());
    EXPECT_TRUE(pages.empty()); // the run's pages were discarded
    EXPECT_EQ(form->ProgressBar1->value(), 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Der Drucker antwortet nicht.");
    EXPECT_TRUE(form->Panel6->isEnabled());
    // The next run works again.
    QObject::disconnect(form->ProgressBar1, &QProgressBar::valueChanged, nullptr, nullptr);
    EXPECT_EQ(print().size(), 4u);
}

// The PDF file printer names the file it wrote when the run ends, and only then: a run that opens
// no job or fails writes no file and names none.
TEST_F(PosterPrintTest, ThePdfPrinterTellsWhichFileItWrote)
{
    enum class Run { AllSheets, EverySheetOff, FailsMidJob };
    struct Case {
        Run run;
        bool written;
    };
    for (const Case c : {Case{Run::AllSheets, true}, Case{Run::EverySheetOff, false}, Case{Run::FailsMidJob, false}}) {
        SCOPED_TRACE(int(c.run));
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        printer::Printer().UsePdfFile(dir.path());
        boxes.clear();
        form->RadioButton3->click();
        if (c.run == Run::EverySheetOff) {
            form->RadioButton4->click();
            for (int i = 0; i < 4; ++i)
                form->PageOff[poster::pageOffIndex(i % 2, i / 2)] = 1;
        }
        if (c.run == Run::FailsMidJob)
            QObject::connect(form->ProgressBar1, &QProgressBar::valueChanged, [](int v) {
                if (v == 2)
                    throw printer::PrinterError(QStringLiteral("Der Drucker antwortet nicht."));
            });
        form->PrintBtnClick(form->GoBtn1);
        QObject::disconnect(form->ProgressBar1, &QProgressBar::valueChanged, nullptr, nullptr);
        for (int i = 0; i < 4; ++i)
            form->PageOff[poster::pageOffIndex(i % 2, i / 2)] = 0;

        const QStringList files = QDir(dir.path()).entryList(QDir::Files);
        std::vector<vcl::MessageBoxCall> told;
        for (const vcl::MessageBoxCall& box : boxes)
            if (box.icon == vcl::MsgIcon::Information)
                told.push_back(box);
        if (!c.written) {
            EXPECT_EQ(files, QStringList());
            EXPECT_TRUE(told.empty());
            continue;
        }
        ASSERT_EQ(files, QStringList{QStringLiteral("Murvello Poster.pdf")});
        ASSERT_EQ(boxes.size(), 1u);
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0].text, QStringLiteral("Die Seiten wurden in die Datei \"%1\" geschrieben.")
                                    .arg(QDir::toNativeSeparators(dir.filePath(files[0]))));
        EXPECT_EQ(told[0].buttons, vcl::MsgButtons::Ok);
        EXPECT_EQ(told[0].caption, vcl::ApplicationTitle());
    }
}

// A picture with fewer pixels across or down than the poster has sheets would leave every sheet
// without any of it: the print is refused with the reason, before a job opens. Each case starts
// a fresh window on an empty printer.
TEST_F(PosterWindowTest, SheetsThatWouldShowNothingOfThePictureAreRefusedBeforeAJobOpens)
{
    const struct {
        int width, height;
        const char* across; // the poster's size in sheets as typed
        const char* down;
        int sheetsAcross, sheetsDown; // as the layout makes them
        bool everySheetOff;
        const char* direction; // null: printed without a message
        const char* counts;
        std::size_t pages;
    } cases[] = {
        {1, 1, "3", "3", 3, 3, false, "in der Breite und in der Höhe",
         "1 x 1 Pixel auf 3 x 3 Blätter", 0},
        {1, 300, "2", "1", 2, 1, false, "in der Breite", "1 Pixel auf 2 Blätter", 0},
        // 2.5 sheets are laid out on 3: the span of 2 rows gives each of them none.
        {300, 2, "1", "2.5", 1, 3, false, "in der Höhe", "2 Pixel auf 3 Blätter", 0},
        // Nothing is printed, so there is nothing to refuse: no job and no message.
        {1, 1, "3", "3", 3, 3, true, nullptr, nullptr, 0},
        {2, 2, "2", "2", 2, 2, false, nullptr, nullptr, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " on " << c.across
                                        << " x " << c.down << (c.everySheetOff ? ", off" : ""));
        form.reset();
        printer::Printer().UseRasterPages(a4Setup());
        form = std::make_unique<TMainForm>();
        form->CheckBox6->SetChecked(false); // the sizes as typed, not kept to the picture's shape
        loadPlain(c.width, c.height, 0x0000FF);
        form->BreitEd->SetText(QString::fromLatin1(c.across));
        form->HochEd->SetText(QString::fromLatin1(c.down));
        ASSERT_EQ(form->SheetsAcross, c.sheetsAcross);
        ASSERT_EQ(form->SheetsDown, c.sheetsDown);
        if (c.everySheetOff) {
            form->RadioButton4->click();
            std::fill(std::begin(form->PageOff), std::end(form->PageOff), std::uint8_t(1));
        }
        boxes.clear();
        printingAtEachBox.clear();
        form->PrintBtnClick(form->GoBtn1);

        EXPECT_EQ(printer::Printer().RasterPages().size(), c.pages);
        EXPECT_FALSE(printer::Printer().Printing());
        if (c.direction == nullptr) {
            EXPECT_TRUE(boxes.empty());
            continue;
        }
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text,
                  QStringLiteral("Das Bild hat %1 weniger Pixel als das Poster Blätter (%2): Auf "
                                 "den Blättern wäre nichts vom Bild zu sehen! Wählen Sie weniger "
                                 "Blätter oder ein größeres Bild.")
                      .arg(QString::fromUtf8(c.direction), QString::fromUtf8(c.counts)));
        EXPECT_EQ(boxes[0].caption, QStringLiteral("Fehler"));
        EXPECT_EQ(boxes[0].icon, vcl::MsgIcon::Error);
        EXPECT_EQ(boxes[0].buttons, vcl::MsgButtons::Ok);
        EXPECT_EQ(printingAtEachBox, std::vector<bool>{false});
    }
}
