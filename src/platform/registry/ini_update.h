#pragma once
// Setting values of one key in the settings store's text. The store is changed line by line:
// every line that is not a value being set stays byte for byte as it was, whatever it holds
// (bytes that are no UTF-8, comments, damaged lines, CR LF line ends), so that a hand-edited
// store, or one that another program keeps keys in, loses nothing by a write.
#include <QString>
#include <string>
#include <string_view>

#include "platform/registry/ini_text.h"

namespace registry {

// The text with the given values of `key` set, in the order given. A value is set on the line
// that reading takes it from, after its '=' and before a CR line end; a value that is missing
// goes after the last line of the key's last section, and a key that is missing goes at the end.
// The key and the names must be storable.
std::string SetIniValues(std::string_view text, const QString& key, const Values& values);

} // namespace registry
