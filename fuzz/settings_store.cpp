// The settings store's text on arbitrary bytes, written as the store writes one key: reading the
// result must yield what was read before with the written values set (a value that comes back
// otherwise was written wrongly, and the store's check would refuse a sound write), and every
// line but those of the values set must still stand, byte for byte and in order, with at most a
// blank line and the header of a new key put in.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/registry/ini_text.h"
#include "platform/registry/ini_update.h"

namespace {

// The lines of a text but the values that the write sets.
std::vector<std::string_view> untouched(std::string_view text, const registry::Section& write)
{
    std::vector<std::string_view> kept;
    bool inKey = false;
    for (const std::string_view line : registry::SplitIniLines(text)) {
        const registry::IniLine parsed = registry::ParseIniLine(line);
        if (parsed.kind == registry::IniLine::Kind::Header)
            inKey = registry::SameName(parsed.name, write.key);
        if (!(inKey && parsed.kind == registry::IniLine::Kind::Entry && registry::FindValue(write.values, parsed.name)))
            kept.push_back(line);
    }
    return kept;
}

bool keptOtherLines(std::string_view before, std::string_view after, const registry::Section& write)
{
    const std::vector<std::string_view> old = untouched(before, write);
    const std::string header = registry::FormatIniHeader(write.key);
    std::size_t next = 0;
    for (const std::string_view line : untouched(after, write)) {
        if (next < old.size() && line == old[next])
            ++next;
        else if (!line.empty() && line != header)
            return false;
    }
    return next == old.size();
}

// Writes of the input's first storable key, giving each of its values another one's data and
// adding a value, and of a key that may be new.
std::vector<registry::Section> writesFor(const registry::Sections& read)
{
    registry::Values values;
    for (const registry::Section& s : read) {
        if (!registry::IsStorableKey(s.key))
            continue;
        for (std::size_t i = 0; i < s.values.size(); ++i) {
            const QString name = i % 2 ? s.values[i].name.toUpper() : s.values[i].name;
            if (registry::IsStorableName(name))
                values.push_back({name, s.values[(i + 1) % s.values.size()].data + QStringLiteral("\\\r\n")});
        }
        values.push_back({QStringLiteral("Neu"), QStringLiteral(" \\n =")});
        return {{s.key, values}, {QStringLiteral("Software\\Neu"), values}};
    }
    return {{QStringLiteral("Software\\Neu"), {{QStringLiteral("Neu"), QStringLiteral("x")}}}};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const registry::Sections read = registry::ParseIni(text);
    for (const registry::Section& write : writesFor(read)) {
        const std::string written = registry::SetIniValues(text, write.key, write.values);
        registry::Sections expected = read;
        registry::SetValues(expected, write.key, write.values);
        if (registry::ParseIni(written) != expected || !keptOtherLines(text, written, write))
            __builtin_trap();
    }
    return 0;
}
