#include "platform/progman/progman_command.h"

namespace progman {

namespace {

// A lone argument: a quoted text with nothing but blanks around it, or an unquoted one that
// holds no quote. A quoted text is all that stands between its first and its last quote, quotes
// inside included: where one argument stands alone, that can mean nothing else.
std::optional<QString> argument(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    if (trimmed.startsWith(u'"')) {
        if (trimmed.size() < 2 || !trimmed.endsWith(u'"'))
            return std::nullopt;
        return trimmed.mid(1, trimmed.size() - 2).toString();
    }
    if (trimmed.contains(u'"'))
        return std::nullopt;
    return trimmed.toString();
}

constexpr qsizetype kNoComma = -1;
constexpr qsizetype kAmbiguous = -2;

// The comma after a quoted command line: one that follows, past blanks, a quote other than the
// opening one. A command line may hold quotes and commas and a title holds anything, so when
// such a comma stands twice either could end the command line, and neither is guessed.
qsizetype quotedCommandLineEnd(QStringView arguments)
{
    const qsizetype open = arguments.indexOf(u'"');
    qsizetype lastMark = open; // the last character that is no blank
    qsizetype end = kNoComma;
    for (qsizetype i = open + 1; i < arguments.size(); ++i) {
        const QChar c = arguments[i];
        if (c == u',' && lastMark > open && arguments[lastMark] == u'"') {
            if (end != kNoComma)
                return kAmbiguous;
            end = i;
        }
        if (!c.isSpace())
            lastMark = i;
    }
    return end;
}

} // namespace

std::optional<ProgManCommand> parseProgManCommand(const QString& text)
{
    if (text.contains(QChar(0)))
        return std::nullopt;
    const QStringView command = QStringView(text).trimmed();
    if (!command.startsWith(u'[') || !command.endsWith(QLatin1String(")]")))
        return std::nullopt;
    const qsizetype open = command.indexOf(u'(');
    if (open < 0 || open > command.size() - 2)
        return std::nullopt;
    const QStringView name = command.mid(1, open - 1).trimmed();
    const QStringView arguments = command.mid(open + 1, command.size() - open - 3);

    if (name.compare(QLatin1String("CreateGroup"), Qt::CaseInsensitive) == 0) {
        const std::optional<QString> group = argument(arguments);
        if (!group || group->isEmpty())
            return std::nullopt;
        return CreateGroupCommand{*group};
    }
    if (name.compare(QLatin1String("AddItem"), Qt::CaseInsensitive) == 0) {
        const qsizetype comma = arguments.trimmed().startsWith(u'"') ? quotedCommandLineEnd(arguments)
                                                                     : arguments.indexOf(u',');
        if (comma == kAmbiguous)
            return std::nullopt;
        const std::optional<QString> commandLine = argument(comma < 0 ? arguments : arguments.first(comma));
        if (!commandLine || commandLine->isEmpty())
            return std::nullopt;
        AddItemCommand item{*commandLine, {}, comma >= 0};
        if (comma >= 0) {
            const QStringView rest = arguments.mid(comma + 1);
            const QStringView trimmed = rest.trimmed();
            // A title in quotes loses them; an unquoted one is taken as it stands.
            const bool quotedAlone = trimmed.size() >= 2 && trimmed.startsWith(u'"') && trimmed.endsWith(u'"') &&
                                     !trimmed.mid(1, trimmed.size() - 2).contains(u'"');
            item.title = quotedAlone ? trimmed.mid(1, trimmed.size() - 2).toString() : rest.toString();
        }
        return item;
    }
    return std::nullopt;
}

} // namespace progman
