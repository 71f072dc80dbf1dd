#pragma once
// Writing values into freedesktop menu files: Desktop Entry values, Exec arguments, menu XML,
// and file ids that hold no path characters.
#include <QString>

namespace progman {

// A string value: backslash, newline, tab and carriage return escaped, a leading blank as \s.
QString escapeDesktopValue(const QString& value);
// One Exec argument: always in double quotes, with ", `, $ and \ escaped inside and % doubled;
// the result still goes through escapeDesktopValue.
QString quoteExecArgument(const QString& argument);
// Text for an XML element.
QString escapeXml(const QString& text);
// A file id made of `prefix`, the letters and digits of `name` (at most 40, others as "-") and a
// hash of `identity`, so that different names never share a file.
QString menuFileId(const QString& prefix, const QString& name, const QString& identity);

} // namespace progman
