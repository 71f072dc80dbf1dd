/*
 * Builds and runs the program's message boxes. MessageBox resolves an empty caption to the
 * application title and hands the call to a test responder when one is set. Otherwise it builds a
 * Qt box with MakeMessageBox, runs it modally and turns the clicked button into a result code with
 * MessageBoxAnswer. The responder and the title are function-local statics shared by all calls.
 */
#include "platform/vcl/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace vcl {

namespace {

MessageBoxResponder& responder()
{
    static MessageBoxResponder r;
    return r;
}

QString& applicationTitle()
{
    static QString title;
    return title;
}

QMessageBox::Icon qtIcon(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::Warning: return QMessageBox::Warning;
    case MsgIcon::Error: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

void SetApplicationTitle(const QString& title)
{
    applicationTitle() = title;
}

// An empty stored title falls back to the name Qt holds for the application.
QString ApplicationTitle()
{
    if (!applicationTitle().isEmpty())
        return applicationTitle();
    return QApplication::applicationName();
}

void SetMessageBoxResponder(MessageBoxResponder r)
{
    responder() = std::move(r);
}

std::unique_ptr<QMessageBox> MakeMessageBox(const MessageBoxCall& call)
{
    auto box = std::make_unique<QMessageBox>(qtIcon(call.icon), call.caption, call.text, QMessageBox::NoButton, call.owner);
    // Texts carry file and group names as the user gave them: "<b>" in a name is shown, not obeyed.
    box->setTextFormat(Qt::PlainText);
    QAbstractButton* cancel = nullptr;
    // The first button added is the default for Enter; a second one also becomes the Escape
    // button, so Escape answers Cancel or No.
    switch (call.buttons) {
    case MsgButtons::Ok:
        box->setDefaultButton(box->addButton(QMessageBox::Ok));
        break;
    case MsgButtons::OkCancel:
        box->setDefaultButton(box->addButton(QMessageBox::Ok));
        cancel = box->addButton(QMessageBox::Cancel);
        break;
    case MsgButtons::YesNo:
        box->setDefaultButton(box->addButton(QMessageBox::Yes));
        cancel = box->addButton(QMessageBox::No);
        break;
    }
    if (cancel != nullptr)
        box->setEscapeButton(cancel);
    return box;
}

int MessageBoxAnswer(const QMessageBox& box, MsgButtons buttons)
{
    // Closing the box without a button counts as its Cancel or No (an OK-only box as OK).
    switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Ok: return IDOK;
    case QMessageBox::Yes: return IDYES;
    case QMessageBox::No: return IDNO;
    case QMessageBox::Cancel: return IDCANCEL;
    default: break;
    }
    switch (buttons) {
    case MsgButtons::Ok: return IDOK;
    case MsgButtons::OkCancel: return IDCANCEL;
    case MsgButtons::YesNo: return IDNO;
    }
    // Reached only if buttons holds a value outside the enum.
    return IDCANCEL;
}

int MessageBox(QWidget* owner, const QString& text, const QString& caption, MsgButtons buttons,
               MsgIcon icon)
{
    const MessageBoxCall call{text, caption.isEmpty() ? ApplicationTitle() : caption, buttons, icon, owner};
    // While a responder is set it answers in place of a real box, so nothing is shown and nothing
    // waits in exec.
    if (responder())
        return responder()(call);
    // The box is owned here and destroyed only after its answer has been read.
    const std::unique_ptr<QMessageBox> box = MakeMessageBox(call);
    box->exec();
    return MessageBoxAnswer(*box, buttons);
}

void showNoticeBox(const QString& text)
{
    MessageBox(nullptr, text, QString(), MsgButtons::Ok, MsgIcon::None);
}

} // namespace vcl
