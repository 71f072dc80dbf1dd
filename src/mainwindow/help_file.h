#pragma once
// The application's help file name: the bare name until the main window puts the program
// folder in front of it.
#include <QString>

void SetApplicationHelpFile(const QString& fileName);
QString ApplicationHelpFile();

// The folder of the running program, ending with "/".
QString ProgramFolder();
