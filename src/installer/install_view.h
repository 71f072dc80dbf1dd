#pragma once
// What the run shows while it copies and makes the menu: the status window, or nothing in
// benchmarks.
#include <QString>

#include "installer/copy_failure.h"

namespace quillset {

class InstallView {
public:
    virtual ~InstallView() = default;
    virtual void showFileName(const QString& name) = 0;
    virtual void setFileProgress(int percent) = 0;  // 0 to 100
    virtual void setTotalProgress(int percent) = 0; // 0 to 100
    // Lets the view repaint; other windows' input waits.
    virtual void handlePendingMessages() = 0;
    // The modal message for one listed file that could not be copied, and why.
    virtual void reportCopyFailure(const QString& entryFileName, const CopyFailure& failure) = 0;
    // A note that the target folder could not be made: no message, since every copy into it
    // fails and says so.
    virtual void reportTargetFolderFailure(const QString& folder, int error) = 0;
    // The modal messages for the menu group, or the item of one listed file, that was not made.
    virtual void reportGroupFailure(const QString& groupName) = 0;
    virtual void reportItemFailure(const QString& entryFileName) = 0;
};

} // namespace quillset
