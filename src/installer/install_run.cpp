#include "installer/install_run.h"

#include <algorithm>
#include <span>

#include "installer/copy_install_file.h"
#include "installer/folder_root.h"
#include "installer/install_paths.h"
#include "installer/progman_commands.h"
#include "installer/target_folder.h"
#include "platform/progman/dde_client.h"

namespace quillset {

namespace {

std::span<const InstallEntry> listedEntries(const InstallLogState& log)
{
    return std::span<const InstallEntry>(log.Entries).first(std::size_t(std::clamp(log.EntryCount, 0, kMaxEntries)));
}

// A command that the service would read as other texts is not sent: it would make an entry
// under another name, or for another file. So is one longer than the 255 characters that the
// conversation takes, since cut it is no longer the command of the listed texts.
bool sendMenuCommand(progman::DdeClientConv& conversation, const QString& command, bool carriesTexts)
{
    return carriesTexts && commandFits(command) && conversation.ExecuteMacro(command);
}

} // namespace

InstallOutcome runInstallation(const QString& sourceFolder, const QString& targetFolder, const InstallLogState& log,
                               InstallView& view, progman::DdeClientConv& conversation)
{
    if (const rtl::Expected<void, int> made = createTargetFolder(targetFolder); !made)
        view.reportTargetFolderFailure(targetFolder, made.error());
    const FolderRoot source(sourceFolder);
    const FolderRoot target(targetFolder);

    InstallCounters counters;
    for (const InstallEntry& entry : listedEntries(log)) {
        if (!isSafeEntryFileName(entry.EntryFileName))
            continue;
        if (const std::optional<std::int64_t> size = installFileSize(source, entry.EntryFileName))
            counters.TotalSize += *size;
    }

    InstallOutcome outcome;
    for (const InstallEntry& entry : listedEntries(log)) {
        if (isSafeEntryFileName(entry.EntryFileName)) {
            if (!CopyInstallFile(source, entry.EntryFileName, target, entry.EntryFileName, entry.EntryFileName,
                                 counters, view))
                outcome.AllFilesCopied = false;
        } else {
            refuseInstallFile(entry.EntryFileName, counters, view);
            outcome.AllFilesCopied = false;
        }
        view.handlePendingMessages();
    }

    conversation.OpenLink();
    const QString group = groupCommand(log.GroupName);
    if (!sendMenuCommand(conversation, group, commandCarriesGroup(group, log.GroupName))) {
        view.reportGroupFailure(log.GroupName);
        outcome.AllMenuMade = false;
    }
    for (const InstallEntry& entry : listedEntries(log)) {
        // An item for a file that is not there would start nothing; its failed copy was reported.
        if (entry.ItemTitle == kNoItemTitle || !isSafeEntryFileName(entry.EntryFileName) ||
            !target.holdsFile(entry.EntryFileName))
            continue;
        const QString item = itemCommand(targetFolder, entry.EntryFileName, entry.ItemTitle);
        const QString file = joinInstallPath(targetFolder, entry.EntryFileName);
        if (!sendMenuCommand(conversation, item, commandCarriesItem(item, file, entry.ItemTitle))) {
            view.reportItemFailure(entry.EntryFileName);
            outcome.AllMenuMade = false;
        }
    }
    conversation.CloseLink();
    return outcome;
}

} // namespace quillset
