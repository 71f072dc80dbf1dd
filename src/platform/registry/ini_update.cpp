#include "platform/registry/ini_update.h"

#include <optional>
#include <vector>

namespace registry {

namespace {

struct Line {
    std::string bytes; // without its line feed
    IniLine parsed;
};

// The last line stands for what follows the last line feed; a line put after it needs a line
// feed of its own after it.
void insertLine(std::vector<Line>& lines, std::size_t at, Line line)
{
    if (at < lines.size()) {
        lines.insert(lines.begin() + std::ptrdiff_t(at), std::move(line));
        return;
    }
    lines.push_back(std::move(line));
    lines.push_back({});
}

// Where the first value of a new key goes: after its header at the end of the text, set apart
// from what stands before it by a blank line.
std::size_t appendKey(std::vector<Line>& lines, const QString& key)
{
    std::size_t at = lines.back().bytes.empty() ? lines.size() - 1 : lines.size();
    if (at > 0 && lines[at - 1].parsed.kind != IniLine::Kind::Blank)
        insertLine(lines, at++, {});
    insertLine(lines, at++, {FormatIniHeader(key), {IniLine::Kind::Header, key, {}}});
    return at;
}

void setValue(std::vector<Line>& lines, const QString& key, const Value& value)
{
    std::optional<std::size_t> entry; // the line the value is read from: its last one in the key
    std::optional<std::size_t> end;   // after the last line of the key's last section but blank ones
    bool inKey = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const IniLine& line = lines[i].parsed;
        if (line.kind == IniLine::Kind::Header)
            inKey = SameName(line.name, key);
        if (!inKey || line.kind == IniLine::Kind::Blank)
            continue;
        end = i + 1;
        if (line.kind == IniLine::Kind::Entry && SameName(line.name, value.name))
            entry = i;
    }
    const std::string data = FormatIniData(value.data);
    if (entry) {
        // The name keeps its spelling and spacing, the line its line end.
        Line& line = lines[*entry];
        const bool cr = line.bytes.back() == '\r';
        line.bytes.replace(line.bytes.find('=') + 1, std::string::npos, data);
        if (cr)
            line.bytes += '\r';
        line.parsed.data = value.data;
        return;
    }
    if (!end)
        end = appendKey(lines, key);
    insertLine(lines, *end, {value.name.toStdString() + '=' + data, {IniLine::Kind::Entry, value.name, value.data}});
}

} // namespace

std::string SetIniValues(std::string_view text, const QString& key, const Values& values)
{
    std::vector<Line> lines;
    for (const std::string_view line : SplitIniLines(text))
        lines.push_back({std::string(line), ParseIniLine(line)});
    for (const Value& value : values)
        setValue(lines, key, value);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            out += '\n';
        out += lines[i].bytes;
    }
    return out;
}

} // namespace registry
