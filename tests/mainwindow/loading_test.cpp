/*
 * Loads pictures into the main window the way a user does: BMP files are written into a temporary
 * folder, that folder is opened in the folder list, a name is picked in the file list, and a
 * double click or Enter loads it. The tests then read the size and colour fields, the crop, the
 * preview's drawn image, the progress bars, any error box, and the counts of live pictures and GDI
 * objects. The form starts with a 320-wide, 256-colour picture, so a width of 320 afterwards means
 * nothing was loaded. PreviewFit is tested on its own as the function that sizes the preview.
 */
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QApplication>
#include <QKeyEvent>

#include "image/dib_access.h"
#include "main_form_fixture.h"
#include "mainwindow/preview_fit.h"
#include "platform/vcl/file_lists.h"
#include "platform/vcl/paint_box.h"
#include "platform/gdi/gdi.h"
#include "platform/zelbrix/dib_store.h"
#include "platform/zelbrix/zelbrix.h"
#include "support/fifo_guard.h"
#include "support/scoped_current_folder.h"

#include <unistd.h>

namespace {

constexpr int kBmp = 3; // the save filter's first entry + 2

// Writes a picture of the given size and depth, every pixel `value`, as a BMP file.
void writePicture(const QString& path, int width, int height, int bits, std::uint32_t value)
{
    TDib dib{};
    newdib(dib, width, height, bits, nullptr, 0);
    ASSERT_NE(dib.Bits, nullptr);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            setpixel(dib, x, y, value);
    // SaveDib signals success with a nonzero result; the in-memory picture is freed once the file
    // exists.
    ASSERT_NE(SaveDib(dib, QFile::encodeName(path).constData(), kBmp, 0), 0);
    deldib(dib);
}

// Sends the press and then the release synchronously with the same modifiers, so the list's key
// handling has finished when this returns.
void pressKey(QWidget* to, int key, Qt::KeyboardModifiers shift = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, shift);
    QApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, key, shift);
    QApplication::sendEvent(to, &release);
}

} // namespace

// The temporary folder is declared before currentFolder, so currentFolder is destroyed first,
// before the folder is removed.
class LoadingTest : public MainFormTest {
protected:
    void SetUp() override
    {
        MainFormTest::SetUp();
        ASSERT_TRUE(folder.isValid());
    }

    // Opens the temporary folder in the folder list and selects `name` in the file list.
    void select(const QString& name)
    {
        // The folder must open, and the name must be among the listed files; indexOf gives -1 for
        // a name the list left out, which fails here.
        ASSERT_TRUE(form->DirectoryListBox1->SetDirectory(folder.path()));
        const int index = form->FileListBox1->Items().indexOf(name);
        ASSERT_GE(index, 0) << name.toStdString();
        form->FileListBox1->SetItemIndex(index);
    }

    QString path(const QString& name) const { return folder.filePath(name); }

    QTemporaryDir folder;
    testsupport::ScopedCurrentFolder currentFolder;
};

TEST_F(LoadingTest, EachDepthShowsItsSizeAndColourCount)
{
    const struct {
        int bits;
        const char* colours;
    } cases[] = {{1, "2"}, {4, "16"}, {8, "256"}, {24, "16777216"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bits);
        const QString name = QStringLiteral("bild%1.bmp").arg(c.bits);
        // The width 37 + bits differs per depth (38, 41, 45, 61), so each load shows a new width;
        // pixel value 1 is valid at every depth.
        writePicture(path(name), 37 + c.bits, 21, c.bits, 1);
        select(name);
        form->FileListBox1DblClick(form->FileListBox1);
        EXPECT_EQ(DibBitCount(form->Dib), c.bits);
        EXPECT_EQ(form->Breit->text(), QString::number(37 + c.bits));
        EXPECT_EQ(form->Hoch->text(), "21");
        EXPECT_EQ(form->Tief->text(), c.colours);
    }
}

TEST_F(LoadingTest, ALoadResetsTheCropButKeepsSwitchedOffSheets)
{
    writePicture(path("a.bmp"), 120, 80, 24, 0x00FF00);
    form->CropRect = {5, 6, 7, 8};
    // Marks one entry of PageOff, 203, to check that a load resets the crop but leaves this array
    // alone.
    form->PageOff[2 * 101 + 1] = 1;
    select("a.bmp");
    form->FileListBox1DblClick(form->FileListBox1);
    EXPECT_EQ(form->CropRect.left, 0);
    EXPECT_EQ(form->CropRect.top, 0);
    EXPECT_EQ(form->CropRect.right, 120);
    EXPECT_EQ(form->CropRect.bottom, 80);
    EXPECT_EQ(form->PageOff[2 * 101 + 1], 1);
}

TEST_F(LoadingTest, EnterWithAnyShiftKeysLoadsOtherKeysDoNot)
{
    writePicture(path("k.bmp"), 64, 48, 8, 3);
    const struct {
        int key;
        Qt::KeyboardModifiers shift;
        bool loads;
    } cases[] = {{Qt::Key_Return, Qt::NoModifier, true},  {Qt::Key_Enter, Qt::KeypadModifier, true},
                 {Qt::Key_Return, Qt::ShiftModifier, true}, {Qt::Key_Return, Qt::ControlModifier, true},
                 {Qt::Key_Space, Qt::NoModifier, false},    {Qt::Key_L, Qt::NoModifier, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // A fresh form for each case, so that a load in an earlier case cannot leave its 64-pixel
        // width behind; 320 means the key loaded nothing.
        form.reset();
        form = std::make_unique<TMainForm>();
        select("k.bmp");
        pressKey(form->FileListBox1, c.key, c.shift);
        EXPECT_EQ(DibWidth(form->Dib), c.loads ? 64 : 320);
    }
}

TEST_F(LoadingTest, AFailingLoadSaysSoAndChangesNothing)
{
    QFile bad(path("kaputt.bmp"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // Starts with the BMP signature but holds no valid header, so the loader accepts the name and
    // then fails to read the file.
    bad.write("BM this is no picture");
    bad.close();
    AnswerMessageBoxes(vcl::IDOK);
    const std::uint8_t* bitsBefore = form->Dib.Bits;
    // Values that differ from what a load would set, so the checks below show the failed load
    // touched none of them.
    form->PosterWidthSheets = 2.5;
    form->CropRect = {1, 2, 30, 40};
    select("kaputt.bmp");
    form->FileListBox1DblClick(form->FileListBox1);

    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Die Datei konnte nicht geladen werden!");
    EXPECT_EQ(boxes[0].caption, "Fehler");
    EXPECT_EQ(boxes[0].buttons, vcl::MsgButtons::Ok);
    EXPECT_EQ(boxes[0].icon, vcl::MsgIcon::None);
    EXPECT_EQ(form->Dib.Bits, bitsBefore);
    EXPECT_EQ(form->Breit->text(), "320");
    EXPECT_EQ(form->Tief->text(), "256");
    EXPECT_EQ(form->PosterWidthSheets, 2.5);
    EXPECT_EQ(form->CropRect.right, 30);
}

// The file list leaves FIFOs out, but lists a link to one under a picture's name; loading it must
// not wait for the FIFO's writer.
TEST_F(LoadingTest, ALinkToAFifoFailsToLoadWithoutWaiting)
{
    const std::string fifo = QFile::encodeName(path("pipe")).toStdString();
    // A FIFO in the folder plus a relative link to it named like a picture; opening a FIFO for
    // reading blocks until a writer appears, so the load must avoid that wait.
    testsupport::MakeFifo(fifo);
    ASSERT_EQ(::symlink("pipe", QFile::encodeName(path("x.bmp")).constData()), 0);
    AnswerMessageBoxes(vcl::IDOK);
    select("x.bmp");
    EXPECT_FALSE(form->FileListBox1->Items().contains("pipe"));
    // ReturnsWithoutAWriter runs the load and passes only if it returns while no writer has opened
    // the FIFO.
    EXPECT_TRUE(testsupport::ReturnsWithoutAWriter(fifo, [this] { form->FileListBox1DblClick(form->FileListBox1); }));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Die Datei konnte nicht geladen werden!");
    EXPECT_EQ(DibWidth(form->Dib), 320);
}

TEST_F(LoadingTest, NoSelectionLoadsNothingAndSaysNothing)
{
    writePicture(path("x.bmp"), 10, 10, 8, 0);
    ASSERT_TRUE(form->DirectoryListBox1->SetDirectory(folder.path()));
    // -1 clears the selection, so neither Enter nor the double click has a file to load or an
    // error to show.
    form->FileListBox1->SetItemIndex(-1);
    AnswerMessageBoxes(vcl::IDOK);
    pressKey(form->FileListBox1, Qt::Key_Return);
    form->FileListBox1DblClick(form->FileListBox1);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(DibWidth(form->Dib), 320);
}

TEST_F(LoadingTest, ProgressBarKeepsTheLastReportedValue)
{
    writePicture(path("p.bmp"), 50, 300, 24, 0);
    select("p.bmp");
    // 7 is set first so that a higher value afterwards can only come from progress the loader
    // reported; the retouch bar must show the same value.
    form->ShowProzent->setValue(7);
    form->FileListBox1DblClick(form->FileListBox1);
    const int afterLoad = form->ShowProzent->value();
    EXPECT_GT(afterLoad, 7) << "the library reported no progress";
    EXPECT_EQ(form->ProRetusche->value(), afterLoad);
}

TEST_F(LoadingTest, PreviewDrawsThePictureAtTheTopLeftOnly)
{
    writePicture(path("rot.bmp"), 1000, 500, 24, 0xFF0000);
    // Taken out of its layout, so that it keeps the size of the designed preview.
    std::unique_ptr<vcl::PaintBox> preview(form->PaintBox1);
    preview->setParent(nullptr);
    preview->resize(221, 194);
    select("rot.bmp");
    form->FileListBox1DblClick(form->FileListBox1);
    const QImage shown = form->PaintBox1->Picture();
    ASSERT_EQ(shown.size(), QSize(221, 194));
    const QRgb red = qRgb(255, 0, 0);
    EXPECT_EQ(shown.pixel(0, 0), red);
    // A 1000 × 500 picture in a 221 × 194 box is scaled by the width: 500 × 221 / 1000 = 110.5,
    // truncated to 110 rows, so row 109 is the last red one and column 220 the last red column.
    EXPECT_EQ(shown.pixel(220, 109), red);
    EXPECT_NE(shown.pixel(220, 110), red);
    EXPECT_NE(shown.pixel(0, 193), red);
}

// Each case fits a W × H picture into a w × h box, keeping its aspect, truncating the scaled side
// and anchoring the result at the top left.
TEST(PreviewFit, TruncatingFitAtTheTopLeft)
{
    const struct {
        int w, h, W, H;
        QSize shown;
    } cases[] = {
        {221, 194, 1000, 500, {221, 110}}, // 110.5 truncated
        {221, 194, 300, 900, {64, 194}},   // limited by the height: 64.7 truncated
        {221, 194, 221, 194, {221, 194}},  // same aspect: fills the box
        {200, 100, 400, 200, {200, 100}},  // equal heights: the width limits
        {221, 194, 320, 200, {221, 138}},
        {221, 194, 1, 1, {194, 194}},
        {3410, 2770, 2000, 1500000, {3, 2770}}, // a zoomed box over a tall picture: past 32 bits
    };
    // In the last case the box width times the picture height, 3410 × 1 500 000, is about 5.1 ×
    // 10⁹ and exceeds a 32-bit int; the height limits, 2000 × 2770 / 1 500 000 ≈ 3.69, which
    // truncates to 3.
    for (const auto& c : cases)
        EXPECT_EQ(PreviewFit(c.w, c.h, c.W, c.H), c.shown) << c.W << " x " << c.H;
}

TEST_F(LoadingTest, ReplacedPicturesAndTheLastOneAreFreed)
{
    writePicture(path("eins.bmp"), 40, 30, 8, 2);
    writePicture(path("zwei.bmp"), 50, 20, 24, 0x123456);
    // Counts are taken with no form alive, so the new form's own starting picture shows up as
    // exactly one more.
    form.reset();
    const int picturesBefore = zelbrix::LivePictureCount();
    const int objectsBefore = gdi::LiveObjectCount();
    form = std::make_unique<TMainForm>();
    EXPECT_EQ(zelbrix::LivePictureCount(), picturesBefore + 1);
    // Each load replaces the current picture; the count stays at one above the baseline only if
    // the replaced picture is freed, including when a file is loaded a second time.
    for (const char* name : {"eins.bmp", "zwei.bmp", "eins.bmp"}) {
        select(name);
        form->FileListBox1DblClick(form->FileListBox1);
        EXPECT_EQ(zelbrix::LivePictureCount(), picturesBefore + 1) << name;
    }
    // Destroying the form must free its last picture and every GDI object it made, bringing both
    // counts back to the baseline.
    form.reset();
    EXPECT_EQ(zelbrix::LivePictureCount(), picturesBefore);
    EXPECT_EQ(gdi::LiveObjectCount(), objectsBefore);
}
