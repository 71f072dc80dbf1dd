#include <string>

#include "platform/scanner/scan_messages.h"
#include "platform/zelbrix/zelbrix.h"
#include "scan_fixture.h"
#include "support/case_names.h"

namespace {

using scanner::ScanFailure;
using scanner::ScanState;

struct FailureCase {
    const char* readStatus; // what the backend's sane_read answers
    ScanFailure failure;
    SANE_Status status;
    const char* inText;     // a word the German message holds
};

const FailureCase kFailures[] = {
    {"SANE_STATUS_JAMMED", ScanFailure::Device, SANE_STATUS_JAMMED, "gestaut"},
    {"SANE_STATUS_IO_ERROR", ScanFailure::Device, SANE_STATUS_IO_ERROR, "Verbindung"},
    {"SANE_STATUS_NO_DOCS", ScanFailure::Device, SANE_STATUS_NO_DOCS, "Vorlage"},
    {"SANE_STATUS_NO_MEM", ScanFailure::Device, SANE_STATUS_NO_MEM, "Speicher"},
    {"SANE_STATUS_CANCELLED", ScanFailure::Cancelled, SANE_STATUS_CANCELLED, "abgebrochen"},
    // The data ends before the first line: no picture, not an empty one.
    {"SANE_STATUS_EOF", ScanFailure::Incomplete, SANE_STATUS_GOOD, "nicht vollständig"},
};

class ScanFailuresTest : public ScannerTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ScanFailuresTest, ADeviceFailureEndsWithoutAPictureAndWithItsReason)
{
    const FailureCase& c = GetParam();
    Configure({std::string("read-status-code \"") + c.readStatus + "\""});
    const ScanResult r = Scan({scanner::ScanMode::Colour, 0, 0, std::nullopt});
    EXPECT_EQ(r.state, ScanState::Failed);
    EXPECT_EQ(r.failure, c.failure);
    if (c.failure == ScanFailure::Device) {
        EXPECT_EQ(r.status, c.status);
    }
    EXPECT_EQ(r.picture.Bits, nullptr);
    EXPECT_TRUE(scanner::failureText(r.failure, r.status).contains(QString::fromUtf8(c.inText)))
        << scanner::failureText(r.failure, r.status).toStdString();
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
        ASSERT_EQ(run.step(), ScanState::Running);
        EXPECT_GT(run.percent(), 0);
        EXPECT_LT(run.percent(), 100);
        run.cancel();
        EXPECT_EQ(run.step(), ScanState::Failed);
        EXPECT_EQ(run.failure(), ScanFailure::Cancelled);
        EXPECT_EQ(run.takePicture().Bits, nullptr);
    }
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
