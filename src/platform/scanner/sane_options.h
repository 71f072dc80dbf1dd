#pragma once
// Reading and setting a device's options by their well-known names. Numbers are single values
// of integer or fixed-point options, passed as doubles; strings come from string options. Every
// value buffer is as large as the option's descriptor says.
#include <sane/sane.h>

#include <optional>
#include <string>
#include <vector>

namespace scanner {

struct OptionRef {
    SANE_Int index;
    const SANE_Option_Descriptor* descriptor;
};

// The option of that name, whether active or not; nullopt when the device has none.
std::optional<OptionRef> findOption(SANE_Handle handle, const char* name);
// The option of that name when it is active and can be set by the program.
std::optional<OptionRef> findSettable(SANE_Handle handle, const char* name);

// A single integer or fixed-point value.
bool isNumber(const OptionRef& option);
std::optional<double> getNumber(SANE_Handle handle, const OptionRef& option);
SANE_Status setNumber(SANE_Handle handle, const OptionRef& option, double value);
std::optional<std::string> getString(SANE_Handle handle, const OptionRef& option);
SANE_Status setString(SANE_Handle handle, const OptionRef& option, const std::string& value);

// The allowed values of a number option with a word-list constraint, or of a string option with
// a string-list constraint; empty for other constraints.
std::vector<double> numberList(const OptionRef& option);
std::vector<std::string> stringList(const OptionRef& option);
// The bounds and step of a number option with a range constraint (step 0: any value).
struct NumberRange {
    double min;
    double max;
    double quant;
};
std::optional<NumberRange> numberRange(const OptionRef& option);

} // namespace scanner
