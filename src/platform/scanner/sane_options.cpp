/*
 * Finds a device's options by name and reads, sets and lists their values through the SANE option
 * calls, checking each descriptor's type and size before any buffer is passed. findOption or
 * findSettable give an OptionRef of index and descriptor, which the other functions take; integer
 * and fixed-point numbers both appear as double.
 */
#include "platform/scanner/sane_options.h"

#include <cstring>

namespace scanner {

namespace {

// Limits on what a descriptor may claim, so that a broken backend cannot make us walk or
// allocate without end.
constexpr SANE_Int kMaxValueBytes = 1 << 16;
constexpr SANE_Int kMaxListEntries = 4096;

double toDouble(const SANE_Option_Descriptor& d, SANE_Word w)
{
    return d.type == SANE_TYPE_FIXED ? SANE_UNFIX(w) : double(w);
}

SANE_Word toWord(const SANE_Option_Descriptor& d, double v)
{
    // Integers round half away from zero: 2.5 becomes 3 and -2.5 becomes -3.
    return d.type == SANE_TYPE_FIXED ? SANE_FIX(v) : SANE_Word(v < 0 ? v - 0.5 : v + 0.5);
}

} // namespace

std::optional<OptionRef> findOption(SANE_Handle handle, const char* name)
{
    SANE_Int count = 0;
    const SANE_Option_Descriptor* first = sane_get_option_descriptor(handle, 0);
    // Option 0 holds the number of options; unless it is a one-word integer that reads back,
    // nothing is searched.
    if (!first || first->type != SANE_TYPE_INT || first->size != sizeof(SANE_Word) ||
        sane_control_option(handle, 0, SANE_ACTION_GET_VALUE, &count, nullptr) != SANE_STATUS_GOOD)
        return std::nullopt;
    // The search starts at 1, past the count option, and stops at kMaxListEntries whatever count
    // claims.
    for (SANE_Int i = 1; i < count && i < kMaxListEntries; ++i) {
        const SANE_Option_Descriptor* d = sane_get_option_descriptor(handle, i);
        if (d && d->name && std::strcmp(d->name, name) == 0)
            return OptionRef{i, d};
    }
    return std::nullopt;
}

std::optional<OptionRef> findSettable(SANE_Handle handle, const char* name)
{
    const auto option = findOption(handle, name);
    if (!option || !SANE_OPTION_IS_ACTIVE(option->descriptor->cap) ||
        !SANE_OPTION_IS_SETTABLE(option->descriptor->cap))
        return std::nullopt;
    return option;
}

bool isNumber(const OptionRef& option)
{
    const SANE_Option_Descriptor& d = *option.descriptor;
    return (d.type == SANE_TYPE_INT || d.type == SANE_TYPE_FIXED) && d.size == sizeof(SANE_Word);
}

std::optional<double> getNumber(SANE_Handle handle, const OptionRef& option)
{
    SANE_Word w = 0;
    // Only a one-word number is read, so the call has no more than w to write into.
    if (!isNumber(option) || sane_control_option(handle, option.index, SANE_ACTION_GET_VALUE, &w, nullptr) != SANE_STATUS_GOOD)
        return std::nullopt;
    return toDouble(*option.descriptor, w);
}

SANE_Status setNumber(SANE_Handle handle, const OptionRef& option, double value)
{
    if (!isNumber(option))
        return SANE_STATUS_INVAL;
    SANE_Word w = toWord(*option.descriptor, value);
    return sane_control_option(handle, option.index, SANE_ACTION_SET_VALUE, &w, nullptr);
}

std::optional<std::string> getString(SANE_Handle handle, const OptionRef& option)
{
    const SANE_Option_Descriptor& d = *option.descriptor;
    if (d.type != SANE_TYPE_STRING || d.size < 1 || d.size > kMaxValueBytes)
        return std::nullopt;
    // One byte more than the descriptor's size, zeroed, so the text ends even when the backend
    // fills every byte it was given.
    std::vector<char> buffer(std::size_t(d.size) + 1, '\0');
    if (sane_control_option(handle, option.index, SANE_ACTION_GET_VALUE, buffer.data(), nullptr) != SANE_STATUS_GOOD)
        return std::nullopt;
    return std::string(buffer.data());
}

SANE_Status setString(SANE_Handle handle, const OptionRef& option, const std::string& value)
{
    const SANE_Option_Descriptor& d = *option.descriptor;
    // The value and its ending zero must fit in size bytes: with a size of 8, at most 7 characters
    // are taken.
    if (d.type != SANE_TYPE_STRING || d.size < 1 || d.size > kMaxValueBytes ||
        value.size() >= std::size_t(d.size))
        return SANE_STATUS_INVAL;
    // The buffer is zeroed and longer than the value, so the copied text is followed by a zero.
    std::vector<char> buffer(std::size_t(d.size), '\0');
    std::memcpy(buffer.data(), value.data(), value.size());
    return sane_control_option(handle, option.index, SANE_ACTION_SET_VALUE, buffer.data(), nullptr);
}

std::vector<double> numberList(const OptionRef& option)
{
    const SANE_Option_Descriptor& d = *option.descriptor;
    std::vector<double> values;
    if (!isNumber(option) || d.constraint_type != SANE_CONSTRAINT_WORD_LIST || !d.constraint.word_list)
        return values;
    // Entry 0 of a word list is its count; the values follow at 1 to count.
    const SANE_Int count = d.constraint.word_list[0];
    for (SANE_Int i = 1; i <= count && i <= kMaxListEntries; ++i)
        values.push_back(toDouble(d, d.constraint.word_list[i]));
    return values;
}

std::vector<std::string> stringList(const OptionRef& option)
{
    const SANE_Option_Descriptor& d = *option.descriptor;
    std::vector<std::string> values;
    if (d.type != SANE_TYPE_STRING || d.constraint_type != SANE_CONSTRAINT_STRING_LIST || !d.constraint.string_list)
        return values;
    // A string list ends at a null pointer, or after kMaxListEntries entries.
    for (SANE_Int i = 0; d.constraint.string_list[i] && i < kMaxListEntries; ++i)
        values.emplace_back(d.constraint.string_list[i]);
    return values;
}

std::optional<NumberRange> numberRange(const OptionRef& option)
{
    const SANE_Option_Descriptor& d = *option.descriptor;
    if (!isNumber(option) || d.constraint_type != SANE_CONSTRAINT_RANGE || !d.constraint.range)
        return std::nullopt;
    const SANE_Range& r = *d.constraint.range;
    // All three bounds are converted as the option's values are, so a fixed-point range comes out
    // in its own units.
    return NumberRange{toDouble(d, r.min), toDouble(d, r.max), toDouble(d, r.quant)};
}

} // namespace scanner
