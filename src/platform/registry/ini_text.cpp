#include "platform/registry/ini_text.h"

#include <QStringList>
#include <algorithm>
#include <utility>

namespace registry {

namespace {

QString escaped(const QString& data)
{
    QString out;
    out.reserve(data.size());
    for (const QChar c : data) {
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

} // namespace

Sections ParseIni(const QString& text)
{
    Sections sections;
    Section* current = nullptr;
    for (const QString& raw : text.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            const QString key = line.mid(1, line.size() - 2);
            current = FindSection(sections, key);
            if (!current) {
                sections.push_back({key, {}});
                current = &sections.back();
            }
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (!current || eq <= 0)
            continue; // a value outside any key, or no value at all: damaged, passed over
        const QString name = line.left(eq).trimmed();
        // The value is kept as it stands, spaces included; only a CR of a CR LF line end goes.
        QString rest = raw.mid(raw.indexOf(QLatin1Char('=')) + 1);
        if (rest.endsWith(QLatin1Char('\r')))
            rest.chop(1);
        const QString data = unescaped(rest);
        if (Value* same = FindValue(current->values, name))
            same->data = data;
        else
            current->values.push_back({name, data});
    }
    return sections;
}

QString FormatIni(const Sections& sections)
{
    QString out;
    for (const Section& s : sections) {
        if (!out.isEmpty())
            out += QLatin1Char('\n');
        out += QLatin1Char('[') + s.key + QStringLiteral("]\n");
        for (const Value& v : s.values)
            out += v.name + QLatin1Char('=') + escaped(v.data) + QLatin1Char('\n');
    }
    return out;
}

Section* FindSection(Sections& sections, const QString& key)
{
    auto it = std::find_if(sections.begin(), sections.end(), [&](const Section& s) {
        return s.key.compare(key, Qt::CaseInsensitive) == 0;
    });
    return it == sections.end() ? nullptr : &*it;
}

const Value* FindValue(const Values& values, const QString& name)
{
    auto it = std::find_if(values.begin(), values.end(), [&](const Value& v) {
        return v.name.compare(name, Qt::CaseInsensitive) == 0;
    });
    return it == values.end() ? nullptr : &*it;
}

Value* FindValue(Values& values, const QString& name)
{
    return const_cast<Value*>(FindValue(std::as_const(values), name));
}

bool IsStorableKey(const QString& key)
{
    return !key.trimmed().isEmpty() && key == key.trimmed() && !hasLineBreak(key) &&
           !key.contains(QLatin1Char(']'));
}

bool IsStorableName(const QString& name)
{
    return !name.trimmed().isEmpty() && name == name.trimmed() && !hasLineBreak(name) &&
           !name.contains(QLatin1Char('=')) && !name.startsWith(QLatin1Char('[')) &&
           !name.startsWith(QLatin1Char(';'));
}

} // namespace registry
