/*
 * Checks what a SANE session and a scanner device report from the test backend after the fixture
 * configures it. It covers which devices a session lists, that an unknown name leaves the device
 * closed and refuses settings, and which modes, resolutions and full area an open device offers.
 * Each test configures the backend before it makes a session.
 */
#include <algorithm>

#include "scan_fixture.h"

namespace {

using scanner::ScanMode;

class DevicesTest : public ScannerTest {};

TEST_F(DevicesTest, TheSessionListsTheConfiguredDevicesOnly)
{
    // With an empty list of configuration lines, the session is expected to find exactly two
    // devices, test:0 and test:1.
    Configure({});
    {
        // This first session lives only in the block, so it has ended before the scanners are
        // removed and a second session is made.
        scanner::SaneSession session;
        ASSERT_TRUE(session.ready());
        const auto devices = session.devices();
        ASSERT_EQ(devices.size(), 2u);
        EXPECT_EQ(devices[0].name, "test:0");
        EXPECT_EQ(devices[1].name, "test:1");
        EXPECT_EQ(devices[0].vendor, "Noname");
        EXPECT_EQ(devices[0].model, "frontend-tester");
    }
    // Removing the scanners must show in the next session, which lists no device at all.
    testsupport::TestSane().RemoveScanners();
    scanner::SaneSession session;
    EXPECT_TRUE(session.devices().empty());
}

TEST_F(DevicesTest, AnUnknownDeviceDoesNotOpen)
{
    Configure({});
    scanner::SaneSession session;
    // test:7 is not among the configured devices, so construction leaves the device closed with an
    // open status other than good.
    scanner::ScannerDevice device(session, "test:7");
    EXPECT_FALSE(device.isOpen());
    EXPECT_NE(device.openStatus(), SANE_STATUS_GOOD);
    // Applying settings to the closed device is refused with SANE_STATUS_INVAL.
    EXPECT_EQ(device.apply({ScanMode::Colour, 0, 0, std::nullopt}), SANE_STATUS_INVAL);
}

// The test backend has colour and grey modes and one bit per sample in grey: lineart.
TEST_F(DevicesTest, TheChoicesAreTheDevicesModesResolutionsAndArea)
{
    // The mode Gray line makes grey the current mode, so c.mode reads Grey while the list of modes
    // still holds all three.
    Configure({"mode Gray"});
    scanner::SaneSession session;
    scanner::ScannerDevice device(session, "test:0");
    ASSERT_TRUE(device.isOpen());
    const scanner::DeviceChoices c = device.choices();
    EXPECT_EQ(c.modes, (std::vector<ScanMode>{ScanMode::Colour, ScanMode::Grey, ScanMode::Lineart}));
    EXPECT_EQ(c.mode, ScanMode::Grey);
    // The current resolution reads 254 without any resolution being asked for. The list must be
    // sorted and hold each listed step up to 1200, but not 2400.
    EXPECT_EQ(c.resolution, 254);
    EXPECT_TRUE(std::is_sorted(c.resolutions.begin(), c.resolutions.end()));
    for (double dpi : {50.0, 75.0, 150.0, 254.0, 300.0, 600.0, 1200.0})
        EXPECT_NE(std::find(c.resolutions.begin(), c.resolutions.end(), dpi), c.resolutions.end()) << dpi;
    EXPECT_EQ(std::find(c.resolutions.begin(), c.resolutions.end(), 2400.0), c.resolutions.end());
    // The full area must be known and must reach 20 on both its right and bottom edge.
    ASSERT_TRUE(c.fullArea);
    EXPECT_EQ(c.fullArea->right, 20);
    EXPECT_EQ(c.fullArea->bottom, 20);

    // Asking for lineart shows as lineart afterwards, and the probing left the mode as it was.
    ASSERT_EQ(device.apply({ScanMode::Lineart, 0, 0, std::nullopt}), SANE_STATUS_GOOD);
    EXPECT_EQ(device.choices().mode, ScanMode::Lineart);
    // Switching back to colour shows that choices follows each apply rather than keeping a mode
    // read earlier.
    ASSERT_EQ(device.apply({ScanMode::Colour, 0, 0, std::nullopt}), SANE_STATUS_GOOD);
    EXPECT_EQ(device.choices().mode, ScanMode::Colour);
}

} // namespace
