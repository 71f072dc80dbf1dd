#pragma once
// The text of the settings store: sections "[key]" holding lines "name=value", as UTF-8 bytes
// split at each line feed. Reading is forgiving (a line that is neither is passed over, so a
// damaged store yields what is still legible); writing gives every value on one line, with
// backslashes and line breaks escaped.
#include <QString>
#include <string>
#include <string_view>
#include <vector>

namespace registry {

struct Value {
    QString name;
    QString data;
    bool operator==(const Value&) const = default; // exact: not regardless of case, as SameName is
};
using Values = std::vector<Value>;

struct Section {
    QString key;
    Values values;
    bool operator==(const Section&) const = default;
};
using Sections = std::vector<Section>;

// One line as reading takes it.
struct IniLine {
    enum class Kind {
        Blank,
        Header, // "[key]"
        Entry,  // "name=value"
        Other,  // a comment, or a damaged line
    };
    Kind kind = Kind::Blank;
    QString name; // the key of a header, the value's name of an entry
    QString data; // the value of an entry
};

// The lines of a text, split at each line feed; the last is what follows the last line feed
// (empty when the text ends with one).
std::vector<std::string_view> SplitIniLines(std::string_view text);
// A line without its line feed; a CR before the line feed is a line end too.
IniLine ParseIniLine(std::string_view line);

Sections ParseIni(std::string_view text);
// What reading takes from a text after the given values of `key` were set in it: a value
// replaces the data of one of its name, whose spelling stays, and a missing value or key is
// added at the end.
void SetValues(Sections& sections, const QString& key, const Values& values);

// A header line, and what follows the '=' of a value's line, each without line end.
std::string FormatIniHeader(const QString& key);
std::string FormatIniData(const QString& data);

// Key and value names compare without regard to case, as registry names do.
bool SameName(const QString& a, const QString& b);
Section* FindSection(Sections& sections, const QString& key);
const Value* FindValue(const Values& values, const QString& name);
Value* FindValue(Values& values, const QString& name);

// A name can be stored when the text format can hold it unchanged.
bool IsStorableKey(const QString& key);
bool IsStorableName(const QString& name);

} // namespace registry
