#include <QFile>
#include <QLineEdit>

#include "image/dib_access.h"
#include "mainwindow/main_form.h"
#include "platform/vcl/file_lists.h"
#include "platform/vcl/message_box.h"
#include "platform/vcl/paint_box.h"
#include "platform/zelbrix/zelbrix.h"

// Loads the file selected in the file list (a bare name in the current folder, which the folder
// list keeps at the folder it shows) and makes it the current picture.
void TMainForm::FileListBox1DblClick(QObject*)
{
    // With no entry selected there is no name to load: nothing happens.
    if (FileListBox1->ItemIndex() < 0)
        return;
    const QByteArray fileName = QFile::encodeName(FileListBox1->FileName());

    TDib loaded{};
    loaded.Bits = nullptr;
    OpenDib(loaded, fileName.constData(), 0, Handle());
    if (!loaded.Bits) {
        vcl::MessageBox(this, QStringLiteral("Die Datei konnte nicht geladen werden!"), QStringLiteral("Fehler"),
                        vcl::MsgButtons::Ok, vcl::MsgIcon::None);
        return;
    }
    TakeInPicture(loaded);
}

void TMainForm::TakeInPicture(const TDib& picture)
{
    deldib(Dib);
    Dib = picture;

    Breit->setText(QString::number(DibWidth(Dib)));
    Hoch->setText(QString::number(DibHeight(Dib)));
    Tief->setText(QString::number(zweihoch(DibBitCount(Dib))));
    PosterWidthSheets = 1.0;
    SheetsAcross = 1;
    CropRect = {0, 0, DibWidth(Dib), DibHeight(Dib)};
    by_anpassen();
    PaintBox1->Repaint();
}

void TMainForm::FileListBox1KeyDown(QObject* Sender, int& Key, Qt::KeyboardModifiers)
{
    if (Key == vcl::VK_RETURN)
        FileListBox1DblClick(Sender);
}

std::int32_t TMainForm::zweihoch(std::int32_t n) { return PowerOfTwo(n); }
