#pragma once
// The installation run between the welcome window and the final message: the target folder,
// the copies with both bars, the menu group and items.
#include <QString>

#include "installer/install_log.h"
#include "installer/install_view.h"

namespace progman {
class DdeClientConv;
}

namespace quillset {

// What of a run was not done as listed, for the final message.
struct InstallOutcome {
    bool AllFilesCopied = true;
    bool AllMenuMade = true;
};

// `sourceFolder` and `targetFolder` are the fields' texts, already without a trailing "/".
// Entries whose names would leave either folder are refused as failed copies and get no item;
// nothing outside the target folder is created or changed. An item is made only for a file that
// is at the target after the copies: one copied now, or one that was there and kept when its copy
// failed. A menu group or item that is not made as listed is reported on its own.
InstallOutcome runInstallation(const QString& sourceFolder, const QString& targetFolder, const InstallLogState& log,
                               InstallView& view, progman::DdeClientConv& conversation);

} // namespace quillset
