#include <QProgressBar>

#include "mainwindow/main_form.h"
#include "mainwindow/retouch/hk_form.h"
#include "platform/vcl/message_box.h"
#include "platform/vcl/modal.h"
#include "platform/vcl/paint_box.h"
#include "platform/vcl/track_bar.h"
#include "platform/zelbrix/zelbrix.h"
#include "retouch/brightness_backup.h"
#include "retouch/brightness_table.h"
#include "retouch/contrast_table.h"

namespace {

zelbrix::Progress barProgress(QProgressBar* bar)
{
    return [bar](int percent) { bar->setValue(percent); };
}

} // namespace

// Runs the brightness and contrast dialog on a copy of the picture: OK keeps what the dialog
// applied, any other end puts the copy back.
void TMainForm::HellpBtnClick(QObject*)
{
    HKForm->TrackBar1->SetPosition(0);
    HKForm->TrackBar2->SetPosition(100);
    const TDib backup = MakeBackup(Dib);
    if (!backup.Bits) {
        vcl::MessageBox(this, QStringLiteral("Fehler: Konnte Bild nicht erstellen! (Zuwenig Speicher?)"), QString(),
                        vcl::MsgButtons::Ok, vcl::MsgIcon::Error);
        return;
    }
    HKForm->Backup = backup;
    if (vcl::ShowModal(*HKForm)) {
        deldib(HKForm->Backup);
    } else {
        deldib(Dib);
        Dib = HKForm->Backup;
    }
    // The record's memory is freed or now Dib's: nothing may reach it through the dialog.
    HKForm->Backup = TDib{};
    PaintBox2->Repaint();
}

void TMainForm::Helligkeit(std::int32_t Change)
{
    ApplyChannelTable(Dib, BrightnessTable(Change), barProgress(ProRetusche));
}

void TMainForm::Kontrast(std::int32_t Percent)
{
    ApplyChannelTable(Dib, ContrastTable(Percent), barProgress(ProRetusche));
}
