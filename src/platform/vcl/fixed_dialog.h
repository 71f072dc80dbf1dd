#pragma once
// The frame of the program's fixed-size dialogs: a caption, a close button and a system menu,
// and a client area of the designed size that the user cannot change.
#include <QString>

class QDialog;

namespace vcl {

void SetFixedDialogFrame(QDialog& dialog, const QString& caption, int clientWidth, int clientHeight);

} // namespace vcl
