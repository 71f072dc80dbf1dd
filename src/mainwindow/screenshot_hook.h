#pragma once
// For the screenshot script only: with MURVELLO_SCREENSHOTS set to a folder, the program loads a
// picture of its own, shows each tab in turn and saves the window as tab-<n>.png there, opens
// every dialog, message box and the help window through the handlers a user reaches them by and
// saves each (<class>.png for the program's own dialogs), and ends. Scanning uses SANE's `test`
// backend, so no real scanner is touched; nothing is printed.
class TMainForm;

void StartScreenshotsIfAsked(TMainForm& form);
