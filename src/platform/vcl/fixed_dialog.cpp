/*
 * Sets a dialog's caption, frame hints and fixed size in one step; the fixed size is both minimum
 * and maximum, so the user cannot resize it.
 */
#include "platform/vcl/fixed_dialog.h"

#include <QDialog>

namespace vcl {

void SetFixedDialogFrame(QDialog& dialog, const QString& caption, int clientWidth, int clientHeight)
{
    dialog.setWindowTitle(caption);
    dialog.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    dialog.setFixedSize(clientWidth, clientHeight);
}

} // namespace vcl
