/*
 * Maps a device's mode, depth, resolution and geometry options onto the dialog's three modes, a
 * resolution list and a scan area. modeWays is the core: it matches the mode option's string list
 * by lowercase names and, when no lineart value exists, probes whether grey can be set to one bit,
 * switching the device's mode for the probe and restoring it. choices reports what the device
 * offers and currently has; apply sets the mode first, since the mode can change which other
 * options are active, then depth, resolution and area, stopping at the first refusal.
 */
#include "platform/scanner/scanner_device.h"

#include <sane/saneopts.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/scanner/sane_options.h"

namespace scanner {

namespace {

// How the device reaches one of our modes: the mode option's value, and the depth to set with it
// (1 where lineart is grey at one bit per sample, 0 to leave the depth alone).
struct ModeWay {
    ScanMode mode;
    std::string value;
    int depth;
};

std::string lower(std::string s)
{
    // The cast to unsigned char comes first because tolower on a negative char is undefined.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

std::optional<ScanMode> modeNamed(const std::string& value)
{
    // Matching ignores case, so "Color" and "COLOR" both give Colour; any value not named here
    // gives nullopt and is not offered.
    const std::string v = lower(value);
    if (v == "color" || v == "colour" || v == "rgb" || v == "24bit color")
        return ScanMode::Colour;
    if (v == "gray" || v == "grey" || v == "grayscale" || v == "greyscale")
        return ScanMode::Grey;
    if (v == "lineart" || v == "binary" || v == "black & white" || v == "black and white")
        return ScanMode::Lineart;
    return std::nullopt;
}

bool offersDepth(SANE_Handle handle, int depth)
{
    // Only an active, settable depth option with a word list counts; a depth with a range
    // constraint gives an empty list and so false.
    const auto option = findSettable(handle, SANE_NAME_BIT_DEPTH);
    if (!option)
        return false;
    const auto list = numberList(*option);
    return std::find(list.begin(), list.end(), double(depth)) != list.end();
}

std::vector<ModeWay> modeWays(SANE_Handle handle)
{
    std::vector<ModeWay> ways;
    const auto option = findSettable(handle, SANE_NAME_SCAN_MODE);
    if (!option)
        return ways;
    // The outer loop over modes keeps the order colour, grey, lineart; the first matching value
    // wins, so a list with both "color" and "rgb" yields one Colour way.
    for (ScanMode wanted : {ScanMode::Colour, ScanMode::Grey, ScanMode::Lineart})
        for (const std::string& value : stringList(*option))
            if (modeNamed(value) == wanted) {
                ways.push_back({wanted, value, 0});
                break;
            }
    const bool hasLineart = std::any_of(ways.begin(), ways.end(), [](const ModeWay& w) { return w.mode == ScanMode::Lineart; });
    const auto grey = std::find_if(ways.begin(), ways.end(), [](const ModeWay& w) { return w.mode == ScanMode::Grey; });
    if (!hasLineart && grey != ways.end()) {
        // Devices without a lineart mode often send grey at one bit per sample; the depth
        // option is active only in grey mode on some of them, so it is looked at there.
        const std::optional<std::string> current = getString(handle, *option);
        // The probe changes the device's mode; the earlier value is set back below whether or not
        // the probe succeeded.
        if (setString(handle, *option, grey->value) == SANE_STATUS_GOOD && offersDepth(handle, 1))
            ways.push_back({ScanMode::Lineart, grey->value, 1});
        // The option is looked up again after the probe, since a mode change can make the device
        // reload its option descriptors.
        if (current)
            if (const auto again = findSettable(handle, SANE_NAME_SCAN_MODE))
                setString(handle, *again, *current);
    }
    return ways;
}

std::optional<ScanMode> currentMode(SANE_Handle handle, const std::vector<ModeWay>& ways)
{
    // findOption rather than findSettable: the current mode is read even from an inactive option.
    const auto option = findOption(handle, SANE_NAME_SCAN_MODE);
    const std::optional<std::string> value = option ? getString(handle, *option) : std::nullopt;
    if (!value)
        return std::nullopt;
    const auto depthOption = findSettable(handle, SANE_NAME_BIT_DEPTH);
    const std::optional<double> depth = depthOption ? getNumber(handle, *depthOption) : std::nullopt;
    const bool oneBit = depth && *depth == 1;
    // Grey at one bit is the lineart of a device that has no lineart mode of its own.
    for (int wantedDepth : {oneBit ? 1 : -1, 0})
        for (const ModeWay& w : ways)
            if (w.value == *value && w.depth == wantedDepth)
                return w.mode;
    return std::nullopt;
}

// The resolutions to offer from a range: the usual steps that lie in it, or its bounds.
std::vector<double> resolutionsIn(const NumberRange& range)
{
    std::vector<double> values;
    for (double dpi : {50.0, 75.0, 100.0, 150.0, 200.0, 300.0, 400.0, 600.0, 1200.0, 2400.0, 4800.0}) {
        // A step counts when it lies a whole number of quanta above min: with min 75 and quant 75,
        // 150 is kept and 200 dropped.
        const bool onStep = range.quant <= 0 || std::fmod(dpi - range.min, range.quant) == 0;
        if (dpi >= range.min && dpi <= range.max && onStep)
            values.push_back(dpi);
    }
    // No usual step in range: its ends are offered, e.g. 10 and 40 for a range 10 to 40.
    if (values.empty())
        values = {range.min, range.max};
    return values;
}

std::optional<ScanArea> fullAreaOf(SANE_Handle handle)
{
    double bounds[4] = {};
    const char* names[4] = {SANE_NAME_SCAN_TL_X, SANE_NAME_SCAN_TL_Y, SANE_NAME_SCAN_BR_X, SANE_NAME_SCAN_BR_Y};
    for (int i = 0; i < 4; ++i) {
        const auto option = findSettable(handle, names[i]);
        const auto range = option ? numberRange(*option) : std::nullopt;
        if (!range)
            return std::nullopt;
        // The top-left corner takes the ranges' minima, the bottom-right their maxima; any of the
        // four missing, inactive or without a range gives nullopt.
        bounds[i] = i < 2 ? range->min : range->max;
    }
    return ScanArea{bounds[0], bounds[1], bounds[2], bounds[3]};
}

SANE_Status setNumberNamed(SANE_Handle handle, const char* name, double value)
{
    const auto option = findSettable(handle, name);
    // An absent or inactive option answers UNSUPPORTED, which apply passes back as a refusal.
    return option ? setNumber(handle, *option, value) : SANE_STATUS_UNSUPPORTED;
}

} // namespace

ScannerDevice::ScannerDevice(const SaneSession& session, const std::string& name)
{
    if (!session.ready())
        return;
    // On failure handle_ is reset so isOpen is false and the destructor closes nothing; without a
    // ready session openStatus_ stays INVAL.
    openStatus_ = sane_open(name.c_str(), &handle_);
    if (openStatus_ != SANE_STATUS_GOOD)
        handle_ = nullptr;
}

ScannerDevice::~ScannerDevice()
{
    if (handle_)
        sane_close(handle_);
}

DeviceChoices ScannerDevice::choices() const
{
    DeviceChoices c;
    if (!handle_)
        return c;
    const std::vector<ModeWay> ways = modeWays(handle_);
    for (const ModeWay& w : ways)
        c.modes.push_back(w.mode);
    c.mode = currentMode(handle_, ways);
    if (const auto option = findSettable(handle_, SANE_NAME_SCAN_RESOLUTION)) {
        c.resolution = getNumber(handle_, *option).value_or(0);
        const auto range = numberRange(*option);
        // A range yields the usual steps, otherwise the word list (empty for other constraints);
        // the current value is added so it can be shown, then sorting and unique leave a rising
        // list without duplicates.
        c.resolutions = range ? resolutionsIn(*range) : numberList(*option);
        if (c.resolution > 0)
            c.resolutions.push_back(c.resolution);
        std::sort(c.resolutions.begin(), c.resolutions.end());
        c.resolutions.erase(std::unique(c.resolutions.begin(), c.resolutions.end()), c.resolutions.end());
    }
    c.fullArea = fullAreaOf(handle_);
    return c;
}

SANE_Status ScannerDevice::apply(const ScanSettings& settings)
{
    if (!handle_)
        return SANE_STATUS_INVAL;
    // The settings' depth, replaced below by a mode way's forced depth.
    int depth = settings.depth;
    if (settings.mode) {
        const std::vector<ModeWay> ways = modeWays(handle_);
        // The ways are worked out afresh, which itself probes the device when it has no lineart
        // mode.
        const auto way = std::find_if(ways.begin(), ways.end(), [&](const ModeWay& w) { return w.mode == *settings.mode; });
        if (way == ways.end())
            return SANE_STATUS_UNSUPPORTED;
        const auto option = findSettable(handle_, SANE_NAME_SCAN_MODE);
        const SANE_Status status = option ? setString(handle_, *option, way->value) : SANE_STATUS_UNSUPPORTED;
        if (status != SANE_STATUS_GOOD)
            return status;
        // A lineart way made of grey forces one bit, whatever the settings asked for.
        if (way->depth != 0)
            depth = way->depth;
    }
    // Colour and grey are taken in at 8 bits per sample, so more is not asked for unless wanted.
    const bool manyBits = settings.mode == ScanMode::Colour || settings.mode == ScanMode::Grey;
    if (depth == 0 && manyBits && offersDepth(handle_, 8))
        depth = 8;
    if (depth != 0) {
        const SANE_Status status = setNumberNamed(handle_, SANE_NAME_BIT_DEPTH, depth);
        if (status != SANE_STATUS_GOOD)
            return status;
    }
    if (settings.resolution > 0) {
        const SANE_Status status = setNumberNamed(handle_, SANE_NAME_SCAN_RESOLUTION, settings.resolution);
        if (status != SANE_STATUS_GOOD)
            return status;
    }
    // Without a given area the full area is set, undoing any smaller one set before; a device
    // without geometry options skips this.
    const std::optional<ScanArea> area = settings.area ? settings.area : fullAreaOf(handle_);
    if (area) {
        // Top-left is set before bottom-right, each a separate call whose refusal ends apply.
        const std::pair<const char*, double> corners[] = {{SANE_NAME_SCAN_TL_X, area->left},
                                                          {SANE_NAME_SCAN_TL_Y, area->top},
                                                          {SANE_NAME_SCAN_BR_X, area->right},
                                                          {SANE_NAME_SCAN_BR_Y, area->bottom}};
        for (const auto& [name, value] : corners) {
            const SANE_Status status = setNumberNamed(handle_, name, value);
            if (status != SANE_STATUS_GOOD)
                return status;
        }
    }
    return SANE_STATUS_GOOD;
}

} // namespace scanner
