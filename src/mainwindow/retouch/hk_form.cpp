/*
 * Builds the brightness and contrast dialog and applies its two track bar values to the main
 * window's picture. Each apply, from the preview button or from OK, first restores MainForm->Dib
 * from Backup and then runs brightness before contrast. Because of this, the result depends only
 * on the current bar positions. The reset button only moves the bars.
 */
#include "mainwindow/retouch/hk_form.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "mainwindow/main_form.h"
#include "platform/vcl/fixed_dialog.h"
#include "platform/vcl/paint_box.h"
#include "platform/vcl/track_bar.h"
#include "retouch/brightness_backup.h"

THKForm* HKForm = nullptr;

namespace {

vcl::TrackBar* makeTrackBar(QWidget* parent, int top, int min, int max, int position)
{
    auto* bar = new vcl::TrackBar(parent);
    bar->setGeometry(96, top, 209, 33);
    bar->SetRange(min, max);
    bar->SetPosition(position);
    bar->setTickPosition(QSlider::NoTicks);
    return bar;
}

} // namespace

THKForm::THKForm(QWidget* parent) : QDialog(parent)
{
    vcl::SetFixedDialogFrame(*this, QStringLiteral("Helligkeit und Kontrast"), 320, 217);

    RxLabel1 = new QLabel(QStringLiteral("Helligkeit:"), this);
    RxLabel1->setGeometry(16, 26, 73, 13);
    // Brightness runs from -127 to 127 and starts at 0. Contrast runs from 0 to 200 and starts at
    // 100, the same pair that BacksetBitBtn3Click returns to.
    TrackBar1 = makeTrackBar(this, 16, -127, 127, 0);
    RxLabel3 = new QLabel(QStringLiteral("Kontrast:"), this);
    RxLabel3->setGeometry(16, 74, 73, 13);
    TrackBar2 = makeTrackBar(this, 64, 0, 200, 100);

    VschauBitBtn4 = new QPushButton(QStringLiteral("&Vorschau"), this);
    VschauBitBtn4->setGeometry(16, 112, 137, 25);
    BacksetBitBtn3 = new QPushButton(QStringLiteral("&Zurücksetzen"), this);
    BacksetBitBtn3->setGeometry(167, 112, 137, 25);

    Bevel1 = new QFrame(this);
    Bevel1->setGeometry(8, 150, 304, 2);
    Bevel1->setFrameStyle(QFrame::HLine | QFrame::Sunken);

    OkBitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    OkBitBtn1->setGeometry(144, 176, 75, 25);
    OkBitBtn1->setDefault(true);
    CancelBitBtn2 = new QPushButton(QStringLiteral("Abbrechen"), this);
    CancelBitBtn2->setGeometry(229, 176, 75, 25);

    // Moving a track bar changes nothing by itself: only the preview and OK apply them.
    connect(VschauBitBtn4, &QPushButton::clicked, this, [this] { TrackBar1Change(VschauBitBtn4); });
    connect(BacksetBitBtn3, &QPushButton::clicked, this, [this] { BacksetBitBtn3Click(BacksetBitBtn3); });
    connect(OkBitBtn1, &QPushButton::clicked, this, [this] { OkBitBtn1Click(OkBitBtn1); });
    // Cancel only rejects; this dialog itself does not put Backup back into the picture.
    connect(CancelBitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void THKForm::showEvent(QShowEvent* event)
{
    // Centred on the screen rather than on the main window.
    if (const QScreen* shown = screen())
        move(shown->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
}

void THKForm::TrackBar1Change(QObject*)
{
    // Starting from Backup each time keeps previews from stacking: two previews at brightness 20
    // leave the picture as a single one at 20 would.
    RestoreFromBackup(MainForm->Dib, Backup);
    MainForm->Helligkeit(TrackBar1->Position());
    MainForm->Kontrast(TrackBar2->Position());
    MainForm->PaintBox2->Repaint();
}

void THKForm::BacksetBitBtn3Click(QObject*)
{
    TrackBar1->SetPosition(0);
    TrackBar2->SetPosition(100);
}

void THKForm::OkBitBtn1Click(QObject* Sender)
{
    // Going through the preview path makes the accepted picture match the bars even when the last
    // preview used other values or none was made.
    TrackBar1Change(Sender);
    accept();
}
