#pragma once
// The list file is Windows-1252 text; the program works with Unicode.
#include <QString>
#include <string_view>

namespace quillset {

// Bytes 80-9F map to the code page's letters and signs; its five unassigned bytes and all
// others map to the code point of the same value.
QString decodeWindows1252(std::string_view bytes);

} // namespace quillset
