/*
 * Reads and writes the settings text. ParseIni splits the bytes into lines, classifies each with
 * ParseIniLine and gathers entries under the last header's section, merging repeated keys and
 * names regardless of case. FormatIniData's escaping is undone by unescaped, and the IsStorable
 * checks refuse keys and names that would read back differently.
 */
#include "platform/registry/ini_text.h"

#include <algorithm>
#include <utility>

namespace registry {

namespace {

QString escaped(const QString& data)
{
    QString out;
    out.reserve(data.size());
    for (const QChar c : data) {
        // Escaping backslash, line feed and CR keeps a value on one line: a value a<LF>b is
        // written a\nb, and a\b is written a\\b.
        if (c == QLatin1Char('\\'))
            out += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\n'))
            out += QStringLiteral("\\n");
        else if (c == QLatin1Char('\r'))
            out += QStringLiteral("\\r");
        else
            out += c;
    }
    return out;
}

// An unknown escape stays as it stands.
QString unescaped(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A backslash at the very end has nothing to escape and is kept.
        if (c != QLatin1Char('\\') || i + 1 == text.size()) {
            out += c;
            continue;
        }
        const QChar next = text[i + 1];
        if (next == QLatin1Char('\\'))
            out += QLatin1Char('\\');
        else if (next == QLatin1Char('n'))
            out += QLatin1Char('\n');
        else if (next == QLatin1Char('r'))
            out += QLatin1Char('\r');
        else {
            // An unknown pair keeps its backslash, and the next character is read on the next
            // pass, so "\t" comes back as "\t".
            out += c;
            continue;
        }
        ++i;
    }
    return out;
}

bool hasLineBreak(const QString& s)
{
    return s.contains(QLatin1Char('\n')) || s.contains(QLatin1Char('\r'));
}

// A later value of a name that the key already holds takes the earlier one's place.
void setValue(Values& values, Value value)
{
    // Names compare regardless of case, so "Color" followed by "color" leaves one value spelled
    // "Color" that holds the later data.
    if (Value* same = FindValue(values, value.name))
        same->data = std::move(value.data);
    else
        values.push_back(std::move(value));
}

} // namespace

std::vector<std::string_view> SplitIniLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    for (;;) {
        // "a\nb\n" gives "a", "b" and ""; a text without a line feed gives a single line.
        const std::size_t feed = text.find('\n');
        lines.push_back(text.substr(0, feed));
        if (feed == std::string_view::npos)
            return lines;
        text.remove_prefix(feed + 1);
    }
}

IniLine ParseIniLine(std::string_view bytes)
{
    const QString raw = QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
    const QString line = raw.trimmed();
    if (line.isEmpty())
        return {};
    // The comment check comes first, so ";[x]" is a comment.
    if (line.startsWith(QLatin1Char(';')))
        return {IniLine::Kind::Other, {}, {}};
    // The key is everything between the outer brackets, untrimmed: "[ a ]" gives " a ".
    if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']')))
        return {IniLine::Kind::Header, line.mid(1, line.size() - 2), {}};
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    // No '=' (-1) or an empty name (0, as in "=x") marks the line as damaged.
    if (eq <= 0)
        return {IniLine::Kind::Other, {}, {}}; // no value at all: damaged
    // The value is kept as it stands, spaces included; only a CR of a CR LF line end goes.
    QString rest = raw.mid(raw.indexOf(QLatin1Char('=')) + 1);
    if (rest.endsWith(QLatin1Char('\r')))
        rest.chop(1);
    // The name loses its trailing blanks too: "a =1" gives "a".
    return {IniLine::Kind::Entry, line.left(eq).trimmed(), unescaped(rest)};
}

Sections ParseIni(std::string_view text)
{
    Sections sections;
    Section* current = nullptr;
    for (const std::string_view raw : SplitIniLines(text)) {
        IniLine line = ParseIniLine(raw);
        if (line.kind == IniLine::Kind::Header) {
            // A key seen again, in any case, continues its first section.
            current = FindSection(sections, line.name);
            if (!current) {
                // current is pointed at the new back after push_back, which may move every
                // section.
                sections.push_back({line.name, {}});
                current = &sections.back();
            }
        } else if (line.kind == IniLine::Kind::Entry && current) {
            // A value outside any key is damaged and passed over.
            setValue(current->values, {std::move(line.name), std::move(line.data)});
        }
    }
    return sections;
}

void SetValues(Sections& sections, const QString& key, const Values& values)
{
    Section* section = FindSection(sections, key);
    if (!section) {
        sections.push_back({key, {}});
        section = &sections.back();
    }
    for (const Value& value : values)
        setValue(section->values, value);
}

std::string FormatIniHeader(const QString& key)
{
    return (QLatin1Char('[') + key + QLatin1Char(']')).toStdString();
}

std::string FormatIniData(const QString& data)
{
    return escaped(data).toStdString();
}

bool SameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

Section* FindSection(Sections& sections, const QString& key)
{
    auto it = std::find_if(sections.begin(), sections.end(), [&](const Section& s) { return SameName(s.key, key); });
    return it == sections.end() ? nullptr : &*it;
}

const Value* FindValue(const Values& values, const QString& name)
{
    auto it = std::find_if(values.begin(), values.end(), [&](const Value& v) { return SameName(v.name, name); });
    return it == values.end() ? nullptr : &*it;
}

Value* FindValue(Values& values, const QString& name)
{
    return const_cast<Value*>(FindValue(std::as_const(values), name));
}

bool IsStorableKey(const QString& key)
{
    // A key must be non-blank, have no outer whitespace and hold no line break or ']'; " x" and
    // "a]b" are refused.
    return !key.trimmed().isEmpty() && key == key.trimmed() && !hasLineBreak(key) &&
           !key.contains(QLatin1Char(']'));
}

bool IsStorableName(const QString& name)
{
    // A name also may not hold '=' or start with '[' or ';'; such a name would split its line or
    // make it read as a header or comment, so "a=b" and ";x" are refused.
    return !name.trimmed().isEmpty() && name == name.trimmed() && !hasLineBreak(name) &&
           !name.contains(QLatin1Char('=')) && !name.startsWith(QLatin1Char('[')) &&
           !name.startsWith(QLatin1Char(';'));
}

} // namespace registry
