/*
 * Runs whole scans that end badly and checks that each ends as Failed, with the expected
 * ScanFailure, device status and German message, and with no picture. The failure cases use the
 * pnm backend. Each writes a 40 by 30 grey PGM file, points the backend's filename option at it
 * and switches on one status option, so that reading answers with that status. The cancel tests
 * use the test backend. They check that a scan stopped by cancel, or by dropping its ScanRun,
 * leaves the device able to scan again; the fixture's picture count catches any picture left
 * alive.
 */
#include <fstream>
#include <string>

#include "platform/scanner/sane_options.h"
#include "platform/scanner/scan_messages.h"
#include "platform/zelbrix/zelbrix.h"
#include "scan_fixture.h"
#include "support/case_names.h"

namespace {

using scanner::ScanFailure;
using scanner::ScanState;

// One row per way the pnm backend can be made to end a read. failure and status are what the
// ScanRun must show afterwards.
struct FailureCase {
    const char* option;   // the pnm backend's switch for the status its sane_read answers
    ScanFailure failure;
    SANE_Status status;
    const char* inText;   // a word the German message holds
};

// status-eof is the one row whose failure is not Device, so its status is never compared.
const FailureCase kFailures[] = {
    {"status-jammed", ScanFailure::Device, SANE_STATUS_JAMMED, "gestaut"},
    {"status-ioerror", ScanFailure::Device, SANE_STATUS_IO_ERROR, "Verbindung"},
    {"status-nodocs", ScanFailure::Device, SANE_STATUS_NO_DOCS, "Vorlage"},
    {"status-nomem", ScanFailure::Device, SANE_STATUS_NO_MEM, "Speicher"},
    {"status-coveropen", ScanFailure::Device, SANE_STATUS_COVER_OPEN, "Abdeckung"},
    // The data ends before the first line: no picture, not an empty one.
    {"status-eof", ScanFailure::Incomplete, SANE_STATUS_GOOD, "nicht vollständig"},
};

void PrintTo(const FailureCase& c, std::ostream* os)
{
    *os << c.option;
}

class ScanFailuresTest : public ScannerTest, public ::testing::WithParamInterface<FailureCase> {
protected:
    // Each case switches to the pnm backend, so the teardown configures the backend again with no
    // lines before the fixture's own picture count check.
    void TearDown() override
    {
        Configure({});
        ScannerTest::TearDown();
    }
};

TEST_P(ScanFailuresTest, ADeviceFailureEndsWithoutAPictureAndWithItsReason)
{
    const FailureCase& c = GetParam();
    testsupport::TestSane().UsePnmBackend();
    const std::string file = (testsupport::TestSane().Folder() / "grey.pgm").string();
    // 40 * 30 bytes follow the header, one per pixel, as the maxval of 255 gives one byte per
    // sample.
    std::ofstream(file, std::ios::binary) << "P5\n40 30\n255\n" << std::string(40 * 30, '\x80');

    scanner::SaneSession session;
    scanner::ScannerDevice device(session, "pnm:0");
    ASSERT_TRUE(device.isOpen());
    // The filename option is found by name and set as a string. The status switch is a boolean,
    // set straight through sane_control_option with SANE_TRUE.
    const auto name = scanner::findSettable(device.handle(), "filename");
    ASSERT_TRUE(name);
    ASSERT_EQ(scanner::setString(device.handle(), *name, file), SANE_STATUS_GOOD);
    const auto status = scanner::findSettable(device.handle(), c.option);
    ASSERT_TRUE(status);
    SANE_Bool on = SANE_TRUE;
    ASSERT_EQ(sane_control_option(device.handle(), status->index, SANE_ACTION_SET_VALUE, &on, nullptr), SANE_STATUS_GOOD);

    scanner::ScanRun run(device.handle());
    // Steps until the run leaves Running, the way the program drives a scan.
    while (run.step() == ScanState::Running) {
    }
    EXPECT_EQ(run.state(), ScanState::Failed);
    EXPECT_EQ(run.failure(), c.failure);
    // Only device failures carry a device status worth comparing.
    if (c.failure == ScanFailure::Device) {
        EXPECT_EQ(run.deviceStatus(), c.status);
    }
    // A failed run hands out a picture whose Bits is null, so there is nothing to free.
    EXPECT_EQ(run.takePicture().Bits, nullptr);
    // The message is built from both the failure and the device status, so the word from the table
    // must appear in it.
    const QString text = scanner::failureText(run.failure(), run.deviceStatus());
    EXPECT_TRUE(text.contains(QString::fromUtf8(c.inText))) << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(ReadStatus, ScanFailuresTest, ::testing::ValuesIn(kFailures), testsupport::CaseNumber());

class ScanCancelTest : public ScannerTest {};

// Cancelled between two steps, as the dialog's button does; the device scans again afterwards.
TEST_F(ScanCancelTest, ACancelledScanLeavesNothingAndTheDeviceScansAgain)
{
    Configure({});
    scanner::SaneSession session;
    scanner::ScannerDevice device(session, "test:0");
    ASSERT_TRUE(device.isOpen());
    ASSERT_EQ(device.apply({scanner::ScanMode::Colour, 0, 0, std::nullopt}), SANE_STATUS_GOOD);
    {
        scanner::ScanRun run(device.handle());
        // One step is enough to be partway: the percent lies strictly between 0 and 100, so the
        // cancel lands inside the scan.
        ASSERT_EQ(run.step(), ScanState::Running);
        EXPECT_GT(run.percent(), 0);
        EXPECT_LT(run.percent(), 100);
        // The cancel shows at the next step, which answers Failed with the Cancelled reason.
        run.cancel();
        EXPECT_EQ(run.step(), ScanState::Failed);
        EXPECT_EQ(run.failure(), ScanFailure::Cancelled);
        EXPECT_EQ(run.takePicture().Bits, nullptr);
    }
    // The first run ended with its block. A new run on the same handle must reach Done with a
    // picture, which deldib frees so the fixture's count stays even.
    scanner::ScanRun again(device.handle());
    while (again.step() == ScanState::Running) {
    }
    ASSERT_EQ(again.state(), ScanState::Done);
    const TDib picture = again.takePicture();
    EXPECT_NE(picture.Bits, nullptr);
    deldib(picture);
}

// A scan dropped halfway (the dialog closed) must stop the device and free what it had.
TEST_F(ScanCancelTest, AScanDroppedHalfwayFreesItsPicture)
{
    Configure({});
    scanner::SaneSession session;
    scanner::ScannerDevice device(session, "test:0");
    ASSERT_TRUE(device.isOpen());
    {
        // This run is dropped after one step with no cancel. The run that follows on the same
        // handle must still reach Done.
        scanner::ScanRun run(device.handle());
        ASSERT_EQ(run.step(), ScanState::Running);
    }
    scanner::ScanRun again(device.handle());
    while (again.step() == ScanState::Running) {
    }
    EXPECT_EQ(again.state(), ScanState::Done);
    deldib(again.takePicture());
}

} // namespace
