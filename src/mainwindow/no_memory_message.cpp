/*
 * Shows one error message box, owned by the given widget, with only an OK button.
 */
#include "mainwindow/no_memory_message.h"

#include <QString>

#include "platform/vcl/message_box.h"

void showNoMemory(QWidget* owner)
{
    vcl::MessageBox(owner, QStringLiteral("Fehler: Nicht genügent Speicher für diese Aktion!"),
                    QStringLiteral("Fehler"), vcl::MsgButtons::Ok, vcl::MsgIcon::Error);
}
