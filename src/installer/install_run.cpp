#include "installer/install_run.h"

#include "installer/copy_install_file.h"
#include "installer/folder_root.h"
#include "installer/install_paths.h"
#include "installer/progman_commands.h"
#include "installer/target_folder.h"
#include "platform/progman/dde_client.h"

#include <algorithm>
#include <span>

namespace quillset {

namespace {

std::span<const InstallEntry> ListedEntries(const InstallLogState& log)
{
    return std::span<const InstallEntry>(log.Entries).first(std::size_t(std::clamp(log.EntryCount, 0, kMaxEntries)));
}

} // namespace

void RunInstallation(const QString& sourceFolder, const QString& targetFolder, const InstallLogState& log,
                     InstallView& view, progman::DdeClientConv& conversation)
{
    CreateTargetFolder(targetFolder);
    const FolderRoot source(sourceFolder);
    const FolderRoot target(targetFolder);

    InstallCounters counters;
    for (const InstallEntry& entry : ListedEntries(log)) {
        if (!IsSafeEntryFileName(entry.EntryFileName))
            continue;
        if (const std::optional<std::int64_t> size = InstallFileSize(source, entry.EntryFileName))
            counters.TotalSize += *size;
    }

    for (const InstallEntry& entry : ListedEntries(log)) {
        if (IsSafeEntryFileName(entry.EntryFileName))
            CopyInstallFile(source, entry.EntryFileName, target, entry.EntryFileName, entry.EntryFileName, counters,
                            view);
        else
            RefuseInstallFile(entry.EntryFileName, counters, view);
        view.HandlePendingMessages();
    }

    conversation.OpenLink();
    conversation.ExecuteMacro(GroupCommand(log.GroupName));
    for (const InstallEntry& entry : ListedEntries(log)) {
        if (entry.ItemTitle != kNoItemTitle && IsSafeEntryFileName(entry.EntryFileName))
            conversation.ExecuteMacro(ItemCommand(targetFolder, entry.EntryFileName, entry.ItemTitle));
    }
    conversation.CloseLink();
}

} // namespace quillset
