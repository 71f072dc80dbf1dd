#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <fstream>

#include "image/dib_access.h"
#include "main_form_fixture.h"
#include "mainwindow/scan_choice.h"
#include "mainwindow/scan_device_form.h"
#include "mainwindow/scan_form.h"
#include "platform/scanner/program_session.h"
#include "platform/vcl/paint_box.h"
#include "platform/vcl/picture_button.h"
#include "platform/zelbrix/dib_store.h"
#include "platform/zelbrix/zelbrix.h"
#include "support/case_names.h"
#include "support/sane_test_config.h"

namespace {

// Set before any test of this program starts a scanner session (a click on a scanner picture
// button in any window test starts one), so that only SANE's test backend is ever reached.
const bool kTestScannerOnly = (testsupport::TestSane(), true);

// Drives the two scanner commands against the test backend: two devices scanning a grid of
// 10 mm squares over a 20 x 20 mm bed at 254 dots per inch (200 x 200 pixels).
class ScanCommandsTest : public MainFormTest {
protected:
    void SetUp() override
    {
        MainFormTest::SetUp();
        testsupport::TestSane().Configure({});
        ChosenScanner().clear();
        AnswerMessageBoxes(vcl::IDOK);
        livePictures = zelbrix::LivePictureCount();
    }
    void TearDown() override
    {
        EXPECT_EQ(zelbrix::LivePictureCount(), livePictures);
        MainFormTest::TearDown();
    }

    // Answers the chooser with `row` and the scan dialog with `scan`; records what was shown.
    void Answer(int row, std::function<bool(TScanForm&)> scan)
    {
        vcl::SetModalResponder([this, row, scan](QDialog& dialog) {
            setupAtRest = !form->TSetupBtn->isHidden() && form->TsetupBtnDown->isHidden() && !form->TSetupBtnPressed;
            scanAtRest = !form->ScanBtn->isHidden() && form->ScanBtnDown->isHidden() && !form->ScanBtnPressed;
            if (QGuiApplication::overrideCursor())
                ++shownBusy;
            if (auto* chooser = qobject_cast<TScanDeviceForm*>(&dialog)) {
                for (int i = 0; i < chooser->DeviceList->count(); ++i)
                    listed << chooser->DeviceList->item(i)->text();
                preselected = chooser->DeviceList->currentRow();
                if (row < 0)
                    return false;
                chooser->DeviceList->setCurrentRow(row);
                return true;
            }
            auto* scanForm = qobject_cast<TScanForm*>(&dialog);
            EXPECT_NE(scanForm, nullptr);
            ++scanDialogs;
            return scanForm && scan(*scanForm);
        });
    }

    static bool ScanIn(TScanForm& f, const QString& mode)
    {
        f.ModeBox->setCurrentIndex(f.ModeBox->findText(mode));
        f.ScanButton->click();
        return f.result() == QDialog::Accepted;
    }

    QStringList listed;
    int preselected = -2;
    int scanDialogs = 0;
    int shownBusy = 0;        // dialogs shown under the busy cursor
    bool setupAtRest = false; // each pair as its command's dialog found it
    bool scanAtRest = false;
    int livePictures = 0;
};

TEST_F(ScanCommandsTest, TheChooserListsTheScannersAndKeepsTheChoice)
{
    Answer(1, nullptr);
    form->TSetupBtnClick(form->TSetupBtn);
    EXPECT_TRUE(setupAtRest);
    EXPECT_EQ(listed, (QStringList{"Noname frontend-tester (test:0)", "Noname frontend-tester (test:1)"}));
    EXPECT_EQ(preselected, 0);
    EXPECT_EQ(ChosenScanner(), "test:1");

    // Shown again, it starts at the choice; cancelled, it keeps it.
    listed.clear();
    Answer(-1, nullptr);
    form->TSetupBtnClick(form->TSetupBtn);
    EXPECT_EQ(preselected, 1);
    EXPECT_EQ(ChosenScanner(), "test:1");
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(scanDialogs, 0);
    // The busy cursor of the search is gone before the chooser shows.
    EXPECT_EQ(shownBusy, 0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// The interface is started once for the run, and its configuration is read then: a backend
// taken out of it afterwards is still asked, until the session ends as at the program's end.
TEST_F(ScanCommandsTest, TheCommandsShareOneSessionUntilItEnds)
{
    Answer(0, [](TScanForm& f) { return ScanIn(f, "Farbe"); });
    form->TSetupBtnClick(form->TSetupBtn);
    std::ofstream(testsupport::TestSane().Folder() / "dll.conf") << "";
    form->ScanBtnClick(form->ScanBtn);
    form->TSetupBtnClick(form->TSetupBtn);
    EXPECT_EQ(listed.size(), 4u);
    EXPECT_EQ(scanDialogs, 1);
    EXPECT_EQ(DibWidth(form->Dib), 200);
    EXPECT_TRUE(boxes.empty());

    scanner::endProgramSession();
    form->TSetupBtnClick(form->TSetupBtn);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.startsWith("Es wurden keine Scanner gefunden.")) << boxes[0].text.toStdString();
    EXPECT_EQ(shownBusy, 0);
}

// With no scanner chosen the chooser comes first; the picture is then taken in as a load takes
// a file in: boxes, crop rectangle and preview follow, switched-off sheets stay.
TEST_F(ScanCommandsTest, AScanBecomesTheCurrentPictureAsALoadDoes)
{
    std::unique_ptr<vcl::PaintBox> preview(form->PaintBox1);
    preview->setParent(nullptr);
    preview->resize(221, 194);
    form->CropRect = {5, 5, 30, 30};
    form->PageOff[2 * 101 + 1] = 1;
    QStringList modes;
    Answer(0, [&](TScanForm& f) {
        for (int i = 0; i < f.ModeBox->count(); ++i)
            modes << f.ModeBox->itemText(i);
        EXPECT_EQ(f.ResolutionBox->currentText(), "254 dpi");
        return ScanIn(f, "Graustufen");
    });
    form->ScanBtnClick(form->ScanBtn);
    EXPECT_TRUE(scanAtRest);
    EXPECT_EQ(ChosenScanner(), "test:0");
    EXPECT_EQ(modes, (QStringList{"Farbe", "Graustufen", "Schwarzweiß"}));
    EXPECT_TRUE(boxes.empty());
    ASSERT_EQ(DibWidth(form->Dib), 200);
    EXPECT_EQ(DibHeight(form->Dib), 200);
    EXPECT_EQ(DibBitCount(form->Dib), 8);
    EXPECT_EQ(getpixel(form->Dib, 50, 50), 255u);
    EXPECT_EQ(getpixel(form->Dib, 150, 50), 0u);
    EXPECT_EQ(form->Breit->text(), "200");
    EXPECT_EQ(form->Hoch->text(), "200");
    EXPECT_EQ(form->Tief->text(), "256");
    EXPECT_EQ(form->CropRect.left, 0);
    EXPECT_EQ(form->CropRect.top, 0);
    EXPECT_EQ(form->CropRect.right, 200);
    EXPECT_EQ(form->CropRect.bottom, 200);
    EXPECT_EQ(form->PageOff[2 * 101 + 1], 1);
    // The preview shows the grid: white top left square, black one beside it.
    const QImage shown = form->PaintBox1->Picture();
    EXPECT_EQ(shown.pixel(20, 20), qRgb(255, 255, 255));
    EXPECT_EQ(shown.pixel(160, 20), qRgb(0, 0, 0));

    // The next scan goes straight to the chosen scanner, here in colour.
    listed.clear();
    Answer(0, [](TScanForm& f) { return ScanIn(f, "Farbe"); });
    form->ScanBtnClick(form->ScanBtn);
    EXPECT_TRUE(listed.empty());
    EXPECT_EQ(scanDialogs, 2);
    EXPECT_EQ(DibBitCount(form->Dib), 24);
    EXPECT_EQ(form->Tief->text(), "16777216");
}

TEST_F(ScanCommandsTest, WithoutScannersBothCommandsSaySo)
{
    testsupport::TestSane().RemoveScanners();
    Answer(0, [](TScanForm&) { return true; });
    const std::uint8_t* bitsBefore = form->Dib.Bits;
    form->TSetupBtnClick(form->TSetupBtn);
    form->ScanBtnClick(form->ScanBtn);
    ASSERT_EQ(boxes.size(), 2u);
    for (const vcl::MessageBoxCall& box : boxes) {
        EXPECT_TRUE(box.text.startsWith("Es wurden keine Scanner gefunden.")) << box.text.toStdString();
        EXPECT_EQ(box.caption, "Scanner auswählen");
        EXPECT_EQ(box.buttons, vcl::MsgButtons::Ok);
    }
    EXPECT_TRUE(listed.empty());
    EXPECT_EQ(scanDialogs, 0);
    EXPECT_EQ(form->Dib.Bits, bitsBefore);
}

// "Abbrechen" before the scan closes the dialog quietly; pressed while the scan runs (here as
// soon as the event loop runs after the first step) it stops the device and says so.
TEST_F(ScanCommandsTest, CancelLeavesThePictureAsItWas)
{
    ChosenScanner() = "test:0";
    const std::uint8_t* bitsBefore = form->Dib.Bits;
    Answer(0, [](TScanForm&) { return false; });
    form->ScanBtnClick(form->ScanBtn);
    EXPECT_TRUE(boxes.empty());

    Answer(0, [](TScanForm& f) {
        QTimer::singleShot(0, f.CancelButton, &QPushButton::click);
        f.ScanButton->click();
        EXPECT_FALSE(f.isVisible());
        return false;
    });
    form->ScanBtnClick(form->ScanBtn);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Der Scanvorgang wurde abgebrochen.");
    EXPECT_EQ(boxes[0].caption, "Scannen");
    EXPECT_EQ(form->Dib.Bits, bitsBefore);
    EXPECT_EQ(form->Breit->text(), "320");
    EXPECT_EQ(ChosenScanner(), "test:0");
}

// A lone scanner is used without asking.
TEST_F(ScanCommandsTest, ALoneScannerIsUsedWithoutAsking)
{
    testsupport::TestSane().Configure({"number_of_devices 1"});
    Answer(0, [](TScanForm& f) { return ScanIn(f, "Schwarzweiß"); });
    form->ScanBtnClick(form->ScanBtn);
    EXPECT_TRUE(listed.empty());
    EXPECT_EQ(scanDialogs, 1);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(ChosenScanner(), "test:0");
    EXPECT_EQ(DibBitCount(form->Dib), 1);
    EXPECT_EQ(form->Tief->text(), "2");
    EXPECT_EQ(getpixel(form->Dib, 150, 50), 0u);
    EXPECT_EQ(getpixel(form->Dib, 150, 150), 1u);
}

// A chosen scanner that has gone away is told, and chosen afresh at the next scan.
TEST_F(ScanCommandsTest, AVanishedScannerIsToldAndForgotten)
{
    ChosenScanner() = "test:9";
    Answer(0, [](TScanForm&) { return true; });
    form->ScanBtnClick(form->ScanBtn);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.startsWith("Der Scanner „test:9“ konnte nicht geöffnet werden.")) << boxes[0].text.toStdString();
    EXPECT_EQ(boxes[0].caption, "Fehler");
    EXPECT_EQ(scanDialogs, 0);
    EXPECT_TRUE(ChosenScanner().empty());
}

// The commands are bound to the pairs: a click on the face runs them.
TEST_F(ScanCommandsTest, TheFacesClickRunTheCommands)
{
    Answer(1, nullptr);
    emit form->TSetupBtnPair->Click();
    EXPECT_EQ(ChosenScanner(), "test:1");
    Answer(1, [](TScanForm&) { return false; });
    emit form->ScanBtnPair->Click();
    EXPECT_EQ(scanDialogs, 1);
}

struct ReadFailure {
    const char* status;  // what the test backend's reads answer
    const char* message; // what the user is told
};

// Every answer the test backend can give its reads instead of the picture.
const ReadFailure kReadFailures[] = {
    {"SANE_STATUS_JAMMED", "Das Bild konnte nicht gescannt werden. Im Scanner hat sich das Papier gestaut."},
    {"SANE_STATUS_IO_ERROR", "Das Bild konnte nicht gescannt werden. Die Verbindung zum Scanner ist gestört."},
    {"SANE_STATUS_NO_DOCS", "Das Bild konnte nicht gescannt werden. Im Scanner liegt keine Vorlage."},
    {"SANE_STATUS_COVER_OPEN", "Das Bild konnte nicht gescannt werden. Die Abdeckung des Scanners ist offen."},
    {"SANE_STATUS_NO_MEM", "Das Bild konnte nicht gescannt werden. Es ist nicht genug Speicher frei."},
    {"SANE_STATUS_ACCESS_DENIED",
     "Das Bild konnte nicht gescannt werden. Der Zugriff auf den Scanner wurde verweigert."},
    {"SANE_STATUS_DEVICE_BUSY", "Das Bild konnte nicht gescannt werden. Der Scanner ist gerade belegt."},
    {"SANE_STATUS_INVAL", "Das Bild konnte nicht gescannt werden. Der Scanner unterstützt diese Einstellung nicht."},
    {"SANE_STATUS_UNSUPPORTED",
     "Das Bild konnte nicht gescannt werden. Der Scanner unterstützt diese Einstellung nicht."},
    {"SANE_STATUS_CANCELLED", "Der Scanvorgang wurde abgebrochen."},
    {"SANE_STATUS_EOF", "Der Scanner hat das Bild nicht vollständig geliefert."},
};

void PrintTo(const ReadFailure& c, std::ostream* os)
{
    *os << c.status;
}

class ReadFailureTest : public ScanCommandsTest, public ::testing::WithParamInterface<ReadFailure> {};

// The device fails at once after each start, while its reader thread is still starting: each scan
// is stopped, says why and leaves the picture alone, and the window goes on to the next. The end
// of the session after them, as at the program's end, stops nothing either (a stop that never
// ends fails the test by its time limit).
TEST_P(ReadFailureTest, TwentyFailedScansInARowEachSayWhyAndTheWindowGoesOn)
{
    testsupport::TestSane().Configure({std::string("read-status-code \"") + GetParam().status + "\""});
    ChosenScanner() = "test:0";
    const std::uint8_t* bitsBefore = form->Dib.Bits;
    Answer(0, [](TScanForm& f) { return ScanIn(f, "Farbe"); });
    for (int i = 0; i < 20; ++i)
        form->ScanBtnClick(form->ScanBtn);
    EXPECT_EQ(scanDialogs, 20);
    ASSERT_EQ(boxes.size(), 20u);
    for (const vcl::MessageBoxCall& box : boxes) {
        EXPECT_EQ(box.text, QString::fromUtf8(GetParam().message));
        EXPECT_EQ(box.caption, "Scannen");
    }
    EXPECT_EQ(form->Dib.Bits, bitsBefore);
    EXPECT_EQ(form->Breit->text(), "320");
    EXPECT_EQ(ChosenScanner(), "test:0");

    // Started afresh with a device that answers, the window takes the scan in.
    testsupport::TestSane().Configure({});
    boxes.clear();
    form->ScanBtnClick(form->ScanBtn);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(DibWidth(form->Dib), 200);
    EXPECT_EQ(shownBusy, 0);
}

INSTANTIATE_TEST_SUITE_P(ReadStatus, ReadFailureTest, ::testing::ValuesIn(kReadFailures), testsupport::CaseNumber());

} // namespace
