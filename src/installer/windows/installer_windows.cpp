/*
 * Creates the three windows into their globals and destroys them in reverse order, nulling each
 * global and clearing the chosen folder, so a later set starts empty.
 */
#include "installer/windows/installer_windows.h"

#include "installer/windows/InstUnit1.h"
#include "installer/windows/StatusUnit.h"
#include "installer/windows/ZielUnit.h"

namespace quillset {

void createInstallerWindows()
{
    InstForm = new TInstForm;
    ZielForm = new TZielForm;
    StatusForm = new TStatusForm;
}

void destroyInstallerWindows()
{
    delete StatusForm;
    delete ZielForm;
    delete InstForm;
    StatusForm = nullptr;
    ZielForm = nullptr;
    InstForm = nullptr;
    ChosenDir.clear();
}

} // namespace quillset
