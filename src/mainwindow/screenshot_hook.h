#pragma once
// For the screenshot script only: with MURVELLO_SCREENSHOTS set to a folder, the program shows
// each tab in turn, saves the window as tab-<n>.png there, the dialogs as <class>.png, and ends.
class TMainForm;

void StartScreenshotsIfAsked(TMainForm& form);
