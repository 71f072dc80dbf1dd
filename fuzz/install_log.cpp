// The list reader on arbitrary bytes.
#include "installer/install_log.h"

#include <cstddef>
#include <cstdint>

// Only an accepted list is held to the entry cap, because a rejected one may stop parsing
// anywhere.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    quillset::InstallLogState state;
    const bool valid = quillset::parseInstallLog(std::string_view(reinterpret_cast<const char*>(data), size), state);
    if (valid && (state.EntryCount > quillset::kMaxEntries))
        __builtin_trap();
    // Texts are checked on every entry the state holds, whether the list was accepted or not,
    // because partly read entries stay in the state.
    for (const quillset::InstallEntry& entry : state.Entries) {
        if (entry.EntryFileName.size() > qsizetype(quillset::kMaxEntryTextBytes)
            || entry.ItemTitle.size() > qsizetype(quillset::kMaxEntryTextBytes))
            __builtin_trap();
    }
    return 0;
}
