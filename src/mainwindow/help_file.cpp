/*
 * Keeps the help file name in a function-local static made on first use, and gives the program
 * folder with a trailing slash.
 */
#include "mainwindow/help_file.h"

#include <QCoreApplication>

namespace {
QString& helpFile()
{
    static QString name;
    return name;
}
} // namespace

void SetApplicationHelpFile(const QString& fileName) { helpFile() = fileName; }

QString ApplicationHelpFile() { return helpFile(); }

QString ProgramFolder()
{
    QString folder = QCoreApplication::applicationDirPath();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}
