// The settings store's text on arbitrary bytes (read as the store reads its file, UTF-8). What
// reading yields must survive a write and a second read unchanged: every section and value, in
// the same order, provided its names are ones the store would write.
#include <cstddef>
#include <cstdint>

#include "platform/registry/ini_text.h"

namespace {

bool storable(const registry::Sections& sections)
{
    for (const registry::Section& s : sections) {
        if (!registry::IsStorableKey(s.key))
            return false;
        for (const registry::Value& v : s.values)
            if (!registry::IsStorableName(v.name))
                return false;
    }
    return true;
}

bool same(const registry::Sections& a, const registry::Sections& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].key != b[i].key || a[i].values.size() != b[i].values.size())
            return false;
        for (std::size_t k = 0; k < a[i].values.size(); ++k)
            if (a[i].values[k].name != b[i].values[k].name || a[i].values[k].data != b[i].values[k].data)
                return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const registry::Sections read = registry::ParseIni(text);
    if (storable(read) && !same(registry::ParseIni(registry::FormatIni(read)), read))
        __builtin_trap();
    return 0;
}
