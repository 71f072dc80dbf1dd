#pragma once
// Every message box of both programs goes through MessageBox: modal, German texts, standard
// buttons translated by Qt. Tests install a responder that records the call and answers it, so
// that no test blocks on a prompt.
#include <QString>
#include <functional>
#include <memory>

#include "platform/rtl/scoped_setting.h"

class QMessageBox;
class QWidget;

namespace vcl {

enum class MsgIcon { None, Information, Warning, Error, Question };
enum class MsgButtons { Ok, OkCancel, YesNo };
enum MsgResult { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

struct MessageBoxCall {
    QString text;
    QString caption; // already resolved: an empty caption becomes the application title
    MsgButtons buttons;
    MsgIcon icon;
    QWidget* owner = nullptr;
};

// Shows the box and returns the button pressed (closing the box counts as Cancel or No).
int MessageBox(QWidget* owner, const QString& text, const QString& caption, MsgButtons buttons,
               MsgIcon icon);

// The box for a notice from a layer below the windows (msg::notifyUser): no owner, the default
// caption, no icon, an OK button.
void showNoticeBox(const QString& text);

// A responder replaces the real box while it is set (pass nullptr to remove it).
using MessageBoxResponder = std::function<int(const MessageBoxCall&)>;
void SetMessageBoxResponder(MessageBoxResponder responder);
using MessageBoxResponderScope = rtl::ScopedSetting<SetMessageBoxResponder>;

// The box that MessageBox shows for a call, made but not shown, and the answer it gives once it
// has closed: for a responder that shows the very box a user would see.
std::unique_ptr<QMessageBox> MakeMessageBox(const MessageBoxCall& call);
int MessageBoxAnswer(const QMessageBox& box, MsgButtons buttons);

// The application title, the default caption of message boxes.
void SetApplicationTitle(const QString& title);
QString ApplicationTitle();

} // namespace vcl
