#include <QFile>

#include "mainwindow/main_form.h"
#include "platform/vcl/message_box.h"
#include "platform/vcl/save_dialog.h"
#include "platform/zelbrix/zelbrix.h"
#include "retouch/save_file_name.h"

// Saves the current picture under a name and in a format chosen in the save dialog. The library
// writes the file whole or not at all, so a failed save leaves an existing file as it was; the
// user is told, since the picture is then not where they think it is.
void TMainForm::SaveBtnClick(QObject*)
{
    auto* dialog = findChild<vcl::SaveDialog*>(QStringLiteral("SaveDialog1"), Qt::FindDirectChildrenOnly);
    dialog->Filter = QString::fromUtf8(GetDIBSaveFilter());
    if (!dialog->Execute(this))
        return;
    const QString name = SaveFileName(dialog->FileName, dialog->FilterIndex);
    if (SaveDib(Dib, QFile::encodeName(name).constData(), SaveFormatCode(dialog->FilterIndex), Handle()) == 0)
        vcl::MessageBox(this, QStringLiteral("Die Datei konnte nicht gespeichert werden!"), QStringLiteral("Fehler"),
                        vcl::MsgButtons::Ok, vcl::MsgIcon::None);
}
