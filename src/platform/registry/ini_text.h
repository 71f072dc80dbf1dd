#pragma once
// The text of the settings store: sections "[key]" holding lines "name=value". Reading is
// forgiving (a line that is neither is passed over, so a damaged store yields what is still
// legible); writing gives every value on one line, with backslashes and line breaks escaped.
#include <QString>
#include <vector>

namespace registry {

struct Value {
    QString name;
    QString data;
};
using Values = std::vector<Value>;

struct Section {
    QString key;
    Values values;
};
using Sections = std::vector<Section>;

Sections ParseIni(const QString& text);
QString FormatIni(const Sections& sections);

// Key and value names compare without regard to case, as registry names do.
Section* FindSection(Sections& sections, const QString& key);
const Value* FindValue(const Values& values, const QString& name);
Value* FindValue(Values& values, const QString& name);

// A name can be stored when the text format can hold it unchanged.
bool IsStorableKey(const QString& key);
bool IsStorableName(const QString& name);

} // namespace registry
