#include "platform/help/help.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/vcl/screen_fit.h"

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

// Centred over the owner and wholly on the owner's screen, its title bar included: the window
// system does not yet know the help window's frame, so the owner's frame stands in for it.
void place(QWidget& w, const QWidget* owner)
{
    const QScreen* screen = owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const QRect available = screen->availableGeometry();
    QMargins frame;
    QRect over = available;
    if (owner != nullptr && owner->isVisible()) {
        over = owner->frameGeometry();
        const QRect client = owner->geometry();
        frame = QMargins(client.left() - over.left(), client.top() - over.top(), over.right() - client.right(),
                         over.bottom() - client.bottom());
    }
    const QSize wanted = w.size().grownBy(frame);
    const QRect fitted = vcl::FitOnScreen(vcl::CentredOver(over, wanted), available);
    w.setGeometry(fitted.marginsRemoved(frame));
}

QWidget* makeWindow(const QWidget* owner)
{
    // A window of its own (not owned by the caller), so it stays usable beside the program.
    auto* w = new QWidget(nullptr, Qt::Window);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->resize(560, 480);
    place(*w, owner);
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
