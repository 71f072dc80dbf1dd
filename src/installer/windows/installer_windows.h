#pragma once
namespace quillset {

// Makes the three windows in the order of start-up: the welcome window (which reads the list),
// the target-folder dialog, the status window (whose conversation connects).
void createInstallerWindows();
void destroyInstallerWindows();

} // namespace quillset
