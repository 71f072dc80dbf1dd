#pragma once
// The windows of the poster printer, reached through the handlers a user reaches them by: a
// message box before a picture is loaded, the damaged file's message, each tab with a loaded
// picture, every dialog, the save and printer set-up dialogs, the scan windows, the help window
// and the quit prompt. Nothing is printed, saved or changed: each window is left by Escape or,
// where that would end the way to the next window, by OK.
class ScratchFolder;
class TMainForm;
class WindowShots;

void TakeScreenshots(TMainForm& form, WindowShots& shots, const ScratchFolder& scratch);
