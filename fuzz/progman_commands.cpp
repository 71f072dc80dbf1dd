// The Program Manager commands as an installation makes them: the list read from arbitrary bytes,
// its group and items turned into commands, and those parsed by the menu service. A group
// command gives back its very name. An item command that the service reads at all names the
// very file, and one whose texts hold no quote that a comma follows is always read, with its
// title as listed (less the quotes of a title wholly in quotes).
// Whatever the service parses becomes one-line desktop entry values and file ids without path
// characters.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>

#include "installer/install_log.h"
#include "installer/install_paths.h"
#include "installer/progman_commands.h"
#include "platform/progman/desktop_entry.h"
#include "platform/progman/menu_service.h"
#include "platform/progman/progman_command.h"

namespace {

const QString kTargetFolder = QStringLiteral("/home/nutzer/Programme/Demo");

// A quote, blanks and a comma: where a quoted command line could end.
bool quoteComma(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'"')
            continue;
        qsizetype j = i + 1;
        while (j < text.size() && text[j].isSpace())
            ++j;
        if (j < text.size() && text[j] == u',')
            return true;
    }
    return false;
}

// The title the service reads from a plain one: a title wholly in quotes, blanks around them,
// loses them.
QString titleRead(const QString& title)
{
    const QString trimmed = title.trimmed();
    const bool quotedAlone = trimmed.size() >= 2 && trimmed.startsWith(u'"') && trimmed.endsWith(u'"')
                             && !trimmed.mid(1, trimmed.size() - 2).contains(u'"');
    return quotedAlone ? trimmed.mid(1, trimmed.size() - 2) : title;
}

bool oneLine(const QString& value)
{
    return !value.contains(u'\n') && !value.contains(u'\r');
}

bool fileIdChars(const QString& id)
{
    for (const QChar c : id)
        if (!(c.unicode() < 128 && (c.isLetterOrNumber() || c == u'_' || c == u'-')))
            return false;
    return true;
}

// What the service would write for the command; traps where a value breaks out of its line.
void checkEntries(const progman::ProgManCommand& command)
{
    if (const auto* group = std::get_if<progman::CreateGroupCommand>(&command)) {
        if (!oneLine(progman::escapeDesktopValue(group->name)) || !fileIdChars(progman::groupMenuId(group->name)))
            __builtin_trap();
        return;
    }
    const auto& item = std::get<progman::AddItemCommand>(command);
    if (!oneLine(progman::escapeDesktopValue(item.title))
        || !oneLine(progman::escapeDesktopValue(progman::quoteExecArgument(item.commandLine)))
        || !fileIdChars(progman::menuFileId(QStringLiteral("quillset-"), item.title, item.commandLine)))
        __builtin_trap();
}

// Parses the command and checks what the service would write.
std::optional<progman::ProgManCommand> parseChecked(const QString& command)
{
    const auto parsed = progman::parseProgManCommand(command);
    if (parsed)
        checkEntries(*parsed);
    return parsed;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // A damaged list is never installed, but its partly read texts still make good commands.
    quillset::InstallLogState log;
    quillset::parseInstallLog(std::string_view(reinterpret_cast<const char*>(data), size), log);

    const QString groupCommand = quillset::groupCommand(log.GroupName);
    const auto group = parseChecked(groupCommand);
    if (!log.GroupName.isEmpty() && !log.GroupName.contains(QChar(0))) {
        const auto* made = group ? std::get_if<progman::CreateGroupCommand>(&*group) : nullptr;
        if (!made || made->name != log.GroupName)
            __builtin_trap();
    }

    for (int i = 0; i < std::clamp(log.EntryCount, 0, quillset::kMaxEntries); ++i) {
        const quillset::InstallEntry& entry = log.Entries[std::size_t(i)];
        const QString file = quillset::joinInstallPath(kTargetFolder, entry.EntryFileName);
        const QString itemCommand = quillset::itemCommand(kTargetFolder, entry.EntryFileName, entry.ItemTitle);
        const auto item = parseChecked(itemCommand);
        const auto* made = item ? std::get_if<progman::AddItemCommand>(&*item) : nullptr;
        if (item && (!made || made->commandLine != file || !made->hasTitle))
            __builtin_trap();
        const bool plain = !itemCommand.contains(QChar(0)) && !quoteComma(file) && !quoteComma(entry.ItemTitle);
        if (plain && (!made || made->title != titleRead(entry.ItemTitle)))
            __builtin_trap();
    }
    return 0;
}
