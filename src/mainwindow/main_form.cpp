/*
 * The constructor builds the frame, then each tab, then the bottom bar, which fills Panel7. After
 * that it binds events and registers a message handler that passes WM_USER to WMUser, and it calls
 * FormCreate last. The destructor runs FormDestroy before unregistering. Closing asks
 * FormCloseQuery, which can veto it. The event filter sends resizes to each view's handler and
 * turns a left release inside RxLabel25 into a click.
 */
#include "mainwindow/main_form.h"

#include <QCloseEvent>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

#include "platform/messages/window_messages.h"

TMainForm* MainForm = nullptr;
std::int32_t ViewClientWidth = 341;
std::int32_t ViewClientHeight = 277;

TMainForm::TMainForm(QWidget* parent) : QWidget(parent)
{
    // Set first, so the global already points here while the tabs are built and FormCreate runs.
    MainForm = this;
    setWindowTitle(QStringLiteral("Murvello 2.1"));
    BuildFrame();
    BuildLoadTab();
    BuildScanTab();
    BuildRetouchTab();
    BuildSettingsTab();
    BuildSizeTab();
    BuildPrintTab();
    BuildPassTab();
    BuildBottomBar();
    ConnectEvents();
    Handle_ = msg::RegisterWindow([this](gdi::UINT message, std::uintptr_t wParam, std::intptr_t) {
        if (message == gdi::WM_USER)
            WMUser(wParam);
    });
    FormCreate();
}

TMainForm::~TMainForm()
{
    FormDestroy();
    msg::UnregisterWindow(Handle_);
    // Cleared only when it still names this window.
    if (MainForm == this)
        MainForm = nullptr;
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize) {
        if (watched == Panel6)
            Panel6Resize();
        else if (watched == TabSheet3)
            TabSheet3Resize();
        else if (watched == TabSheet8)
            TabSheet8Resize();
        else if (watched == TabSheet9)
            TabSheet9Resize();
    } else if (watched == RxLabel25 && event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // A release outside the label counts as no click.
        if (mouse->button() == Qt::LeftButton && RxLabel25->rect().contains(mouse->position().toPoint()))
            RxLabel25Click(RxLabel25);
    }
    // Always returns the base result, so the watched widgets still get every event.
    return QWidget::eventFilter(watched, event);
}
