#pragma once
// Help: the help file is an HTML document of our own, shown in our help window. HELP_CONTENTS
// opens the window at the document's start (or raises it and goes back to the start when it is
// open); HELP_QUIT closes it. A new help window opens centred over the owner, wholly on the
// owner's screen. A missing file shows the window's own message in the window.
#include <QString>

class QWidget;
class QTextBrowser;

namespace help {

constexpr unsigned HELP_QUIT = 2;
constexpr unsigned HELP_CONTENTS = 3;

// Returns true when the command was understood.
bool WinHelp(QWidget* owner, const QString& helpFile, unsigned command, unsigned data);

// What the help window shows, for tests: nullptr while it is closed.
QTextBrowser* HelpBrowser();
QString MissingFileMessage(const QString& helpFile);

} // namespace help
