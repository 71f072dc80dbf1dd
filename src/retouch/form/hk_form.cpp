/*
 * Builds the fixed-size brightness and contrast dialog at fixed pixel positions: two labelled
 * sliders, preview and reset buttons, a sunken rule, then OK and Cancel.
 */
#include "retouch/form/hk_form.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

// Starts empty; nothing in this file sets it.
THKForm* HKForm = nullptr;

namespace {

// Every slider shares x 96, width 209 and height 33; only its top, range and starting value
// differ.
QSlider* makeTrackBar(QWidget* parent, int top, int min, int max, int position)
{
    auto* bar = new QSlider(Qt::Horizontal, parent);
    bar->setGeometry(96, top, 209, 33);
    bar->setRange(min, max);
    bar->setValue(position);
    bar->setTickPosition(QSlider::NoTicks);
    return bar;
}

} // namespace

THKForm::THKForm(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Helligkeit und Kontrast"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(320, 217);

    RxLabel1 = new QLabel(QStringLiteral("Helligkeit:"), this);
    RxLabel1->setGeometry(16, 26, 73, 13);
    // Brightness runs from -127 to 127 and starts at 0; contrast, below it, runs from 0 to 200 and
    // starts at 100.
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
    // The default button, so Enter in the dialog presses OK.
    OkBitBtn1->setDefault(true);
    CancelBitBtn2 = new QPushButton(QStringLiteral("Abbrechen"), this);
    CancelBitBtn2->setGeometry(229, 176, 75, 25);
    // Cancel closes the dialog through reject.
    connect(CancelBitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}
