#include "platform/help/help.h"

#include <QFileInfo>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

namespace help {

namespace {

// One help window for the whole program, made when help is first asked for.
QPointer<QWidget>& window()
{
    static QPointer<QWidget> w;
    return w;
}

QTextBrowser* browserOf(QWidget* w)
{
    return w != nullptr ? w->findChild<QTextBrowser*>() : nullptr;
}

QWidget* makeWindow(QWidget* owner)
{
    // A window of its own (not owned by the caller), so it stays usable beside the program.
    (void)owner;
    auto* w = new QWidget(nullptr, Qt::Window);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->resize(560, 480);
    auto* layout = new QVBoxLayout(w);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* browser = new QTextBrowser(w);
    browser->setOpenExternalLinks(true);
    layout->addWidget(browser);
    return w;
}

void showContents(QWidget* w, const QString& helpFile)
{
    QTextBrowser* browser = browserOf(w);
    const QFileInfo info(helpFile);
    if (info.isFile() && info.isReadable()) {
        browser->setSource(QUrl());
        browser->setSource(QUrl::fromLocalFile(info.absoluteFilePath()), QTextDocument::HtmlResource);
        browser->home();
        const QString title = browser->documentTitle();
        w->setWindowTitle(title.isEmpty() ? QStringLiteral("Hilfe") : title);
    } else {
        browser->setSource(QUrl());
        browser->setPlainText(MissingFileMessage(helpFile));
        w->setWindowTitle(QStringLiteral("Hilfe"));
    }
}

} // namespace

QString MissingFileMessage(const QString& helpFile)
{
    return QStringLiteral("Die Hilfedatei %1 wurde nicht gefunden.").arg(helpFile);
}

bool WinHelp(QWidget* owner, const QString& helpFile, unsigned command, unsigned data)
{
    (void)data;
    switch (command) {
    case HELP_CONTENTS: {
        if (window().isNull())
            window() = makeWindow(owner);
        showContents(window(), helpFile);
        window()->show();
        window()->raise();
        window()->activateWindow();
        return true;
    }
    case HELP_QUIT:
        if (!window().isNull())
            delete window().data();
        return true;
    default:
        return false;
    }
}

QTextBrowser* HelpBrowser()
{
    return browserOf(window());
}

} // namespace help
