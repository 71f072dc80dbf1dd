// The Program Manager commands as an installation makes them: the list read from arbitrary bytes,
// its group and items turned into commands, and those parsed by the menu service. A command that
// is not cut short and whose texts hold no quote gives back the very texts; whatever the service
// parses becomes one-line desktop entry values and file ids without path characters.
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

bool plain(const QString& text)
{
    return !text.contains(u'"') && !text.contains(QChar(0));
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
        if (!oneLine(progman::EscapeDesktopValue(group->name)) || !fileIdChars(progman::GroupMenuId(group->name)))
            __builtin_trap();
        return;
    }
    const auto& item = std::get<progman::AddItemCommand>(command);
    if (!oneLine(progman::EscapeDesktopValue(item.title))
        || !oneLine(progman::EscapeDesktopValue(progman::QuoteExecArgument(item.commandLine)))
        || !fileIdChars(progman::MenuFileId(QStringLiteral("quillset-"), item.title, item.commandLine)))
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // A damaged list is never installed, but its partly read texts still make good commands.
    quillset::InstallLogState log;
    quillset::ParseInstallLog(std::string_view(reinterpret_cast<const char*>(data), size), log);

    const QString groupCommand = quillset::GroupCommand(log.GroupName);
    const auto group = progman::ParseProgManCommand(groupCommand);
    if (group)
        checkEntries(*group);
    const bool groupWhole = groupCommand.size() == log.GroupName.size() + 17;
    if (groupWhole && plain(log.GroupName) && !log.GroupName.isEmpty()) {
        const auto* made = group ? std::get_if<progman::CreateGroupCommand>(&*group) : nullptr;
        if (!made || made->name != log.GroupName)
            __builtin_trap();
    }

    for (int i = 0; i < std::clamp(log.EntryCount, 0, quillset::kMaxEntries); ++i) {
        const quillset::InstallEntry& entry = log.Entries[std::size_t(i)];
        const QString file = quillset::JoinInstallPath(kTargetFolder, entry.EntryFileName);
        const QString itemCommand = quillset::ItemCommand(kTargetFolder, entry.EntryFileName, entry.ItemTitle);
        const auto item = progman::ParseProgManCommand(itemCommand);
        if (item)
            checkEntries(*item);
        const bool itemWhole = itemCommand.size() == file.size() + entry.ItemTitle.size() + 14;
        if (itemWhole && plain(file) && plain(entry.ItemTitle)) {
            const auto* made = item ? std::get_if<progman::AddItemCommand>(&*item) : nullptr;
            if (!made || made->commandLine != file || !made->hasTitle || made->title != entry.ItemTitle)
                __builtin_trap();
        }
    }
    return 0;
}
