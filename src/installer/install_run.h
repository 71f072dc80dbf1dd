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

// `sourceFolder` and `targetFolder` are the fields' texts, already without a trailing "/".
// Entries whose names would leave either folder are refused as failed copies and get no item;
// nothing outside the target folder is created or changed. A menu group or item that is not made
// as listed is reported on its own; the result tells whether all of the menu was made.
bool RunInstallation(const QString& sourceFolder, const QString& targetFolder, const InstallLogState& log,
                     InstallView& view, progman::DdeClientConv& conversation);

} // namespace quillset
