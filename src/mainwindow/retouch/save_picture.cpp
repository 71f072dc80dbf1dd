#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "mainwindow/main_form.h"
#include "mainwindow/write_failure_text.h"
#include "platform/vcl/file_lists.h"
#include "platform/vcl/message_box.h"
#include "platform/vcl/save_dialog.h"
#include "platform/zelbrix/picture_save.h"
#include "platform/zelbrix/zelbrix.h"
#include "retouch/save_file_name.h"

namespace {

// Why a save failed, for the lines below the message.
QString saveFailureText(const zelbrix::SaveResult& result)
{
    switch (result.failure) {
    case zelbrix::SaveFailure::None: break;
    case zelbrix::SaveFailure::Unwritable:
        return QStringLiteral("Das Bild lässt sich in diesem Format nicht speichern.");
    case zelbrix::SaveFailure::NoMemory: return QStringLiteral("Für das Speichern ist nicht genug Speicher frei.");
    case zelbrix::SaveFailure::File: return writeFailureText(result.file);
    }
    return {};
}

bool sameFolder(const QString& a, const QString& b)
{
    return QFileInfo(a).canonicalFilePath() == QFileInfo(b).canonicalFilePath();
}

} // namespace

// Saves the current picture under a name and in a format chosen in the save dialog. The library
// writes the file whole or not at all, so a failed save leaves an existing file as it was; the
// user is told which file and why, since the picture is then not where they think it is.
void TMainForm::SaveBtnClick(QObject*)
{
    auto* dialog = findChild<vcl::SaveDialog*>(QStringLiteral("SaveDialog1"), Qt::FindDirectChildrenOnly);
    dialog->Filter = QString::fromUtf8(GetDIBSaveFilter());
    if (!dialog->Execute(this))
        return;
    const QString name = SaveFileName(dialog->FileName, dialog->FilterIndex);
    const zelbrix::SaveResult saved = zelbrix::savePicture(Dib, QFile::encodeName(name).constData(),
                                                           SaveFormatCode(dialog->FilterIndex), Handle());
    if (!saved.saved()) {
        vcl::MessageBox(this,
                        QStringLiteral("Die Datei konnte nicht gespeichert werden!\n\"%1\"\n%2")
                            .arg(QDir::toNativeSeparators(name), saveFailureText(saved)),
                        QStringLiteral("Fehler"), vcl::MsgButtons::Ok, vcl::MsgIcon::None);
        return;
    }
    // The picture list shows the new file when it shows the folder saved into.
    if (sameFolder(QFileInfo(name).absolutePath(), FileListBox1->Directory()))
        FileListBox1->Update();
}
