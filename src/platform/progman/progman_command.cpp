#include "platform/progman/progman_command.h"

namespace progman {

namespace {

// A lone argument: a quoted text with nothing but blanks around it, or an unquoted one that
// holds no quote.
std::optional<QString> Argument(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    if (trimmed.startsWith(u'"')) {
        if (trimmed.size() < 2 || !trimmed.endsWith(u'"'))
            return std::nullopt;
        const QStringView inner = trimmed.mid(1, trimmed.size() - 2);
        if (inner.contains(u'"'))
            return std::nullopt;
        return inner.toString();
    }
    if (trimmed.contains(u'"'))
        return std::nullopt;
    return trimmed.toString();
}

// The first comma outside quotes, or -1.
qsizetype FirstTopLevelComma(QStringView text)
{
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'"')
            quoted = !quoted;
        else if (text[i] == u',' && !quoted)
            return i;
    }
    return -1;
}

} // namespace

std::optional<ProgManCommand> ParseProgManCommand(const QString& text)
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
        const std::optional<QString> group = Argument(arguments);
        if (!group || group->isEmpty())
            return std::nullopt;
        return CreateGroupCommand{*group};
    }
    if (name.compare(QLatin1String("AddItem"), Qt::CaseInsensitive) == 0) {
        const qsizetype comma = FirstTopLevelComma(arguments);
        const std::optional<QString> commandLine = Argument(comma < 0 ? arguments : arguments.first(comma));
        if (!commandLine || commandLine->isEmpty())
            return std::nullopt;
        AddItemCommand item{*commandLine, {}, comma >= 0};
        if (comma >= 0) {
            const QStringView rest = arguments.mid(comma + 1);
            const QStringView trimmed = rest.trimmed();
            // A title in quotes loses them; an unquoted one is taken as it stands.
            const bool quotedAlone = trimmed.size() >= 2 && trimmed.startsWith(u'"') && trimmed.endsWith(u'"')
                                     && !trimmed.mid(1, trimmed.size() - 2).contains(u'"');
            item.title = quotedAlone ? trimmed.mid(1, trimmed.size() - 2).toString() : rest.toString();
        }
        return item;
    }
    return std::nullopt;
}

} // namespace progman
