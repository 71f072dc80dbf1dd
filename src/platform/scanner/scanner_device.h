#pragma once
// An opened scanner and the few options the scan dialog offers: the scan mode (colour, grey,
// lineart), the resolution and the scan area. Everything else stays as the device sets it.
#include <sane/sane.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/scanner/sane_session.h"

namespace scanner {

enum class ScanMode { Colour, Grey, Lineart };

// A rectangle in the device's own units for its geometry options (millimetres on most devices).
struct ScanArea {
    double left;
    double top;
    double right;
    double bottom;
};

struct ScanSettings {
    std::optional<ScanMode> mode;   // nullopt: the device's current mode
    double resolution = 0;          // dots per inch; 0: the device's current resolution
    int depth = 0;                  // bits per sample for colour and grey; 0: 8 where offered
    std::optional<ScanArea> area;   // nullopt: the whole area the device can scan
};

// What the device offers of these options.
struct DeviceChoices {
    std::vector<ScanMode> modes;    // in the order colour, grey, lineart; empty: no mode option
    std::optional<ScanMode> mode;   // the device's current mode, when it is one of them
    std::vector<double> resolutions; // rising; empty: no resolution option
    double resolution = 0;          // the device's current resolution (0: unknown)
    std::optional<ScanArea> fullArea; // the whole area, when the device has geometry options
};

class ScannerDevice {
public:
    // Opens the named device of the live session.
    ScannerDevice(const SaneSession& session, const std::string& name);
    ~ScannerDevice();
    ScannerDevice(const ScannerDevice&) = delete;
    ScannerDevice& operator=(const ScannerDevice&) = delete;

    bool isOpen() const { return handle_ != nullptr; }
    // Why opening failed (SANE_STATUS_GOOD when it is open).
    SANE_Status openStatus() const { return openStatus_; }
    SANE_Handle handle() const { return handle_; }

    DeviceChoices choices() const;
    // Sets mode, depth, resolution and area in that order (the mode decides which of the others
    // are active). The first refusal ends it and is returned.
    SANE_Status apply(const ScanSettings& settings);

private:
    SANE_Handle handle_ = nullptr;
    SANE_Status openStatus_ = SANE_STATUS_INVAL;
};

} // namespace scanner
