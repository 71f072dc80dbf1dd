#pragma once
// What the program body sets up around its main window, for the program and for the tools that
// run its windows alike: the application's look and title and the help file's name, then the
// dialogs that the handlers show, made once with the main window as their owner.
class QApplication;
class TMainForm;

void SetUpProgram(QApplication& app);
void CreateProgramDialogs(TMainForm& mainForm);
