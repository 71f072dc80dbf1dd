/*
 * Builds the fixed-size colour-reduction dialog with three group boxes. By default the optimised
 * palette, Floyd-Steinberg and the Windows colours are selected. OK and Abbrechen close the dialog
 * through accept and reject. Only the two palette radio buttons are connected, and both lead to
 * ApplyPaletteRule. That rule reads Is8Bit, which the caller sets before showing the dialog.
 */
#include "mainwindow/image/depth_down_form.h"

#include <QGroupBox>
#include <QPushButton>

#include "platform/vcl/check_box.h"
#include "platform/vcl/fixed_dialog.h"
#include "platform/vcl/group_box_style.h"

// Stays null until something creates the dialog and stores it here.
TDepthDownForm* DepthDownForm = nullptr;

TDepthDownForm::TDepthDownForm(QWidget* parent) : QDialog(parent)
{
    vcl::SetFixedDialogFrame(*this, QStringLiteral("Farbtiefe verkleinern..."), 568, 131);

    GroupBox1 = new QGroupBox(QStringLiteral("Palette"), this);
    GroupBox1->setGeometry(8, 8, 145, 73);
    vcl::PutCaptionOnFrame(*GroupBox1);
    OptPalCheck = new vcl::RadioButton(QStringLiteral("&Optimierte Palette"), GroupBox1);
    OptPalCheck->setGeometry(16, 16, 113, 17);
    StdPalCheck = new vcl::RadioButton(QStringLiteral("&Standart-Palette"), GroupBox1);
    StdPalCheck->setGeometry(16, 32, 113, 17);
    OptPalCheck->SetChecked(true);

    GroupBox2 = new QGroupBox(QStringLiteral("Methode"), this);
    GroupBox2->setGeometry(160, 8, 201, 73);
    vcl::PutCaptionOnFrame(*GroupBox2);
    NearCheck = new vcl::RadioButton(QStringLiteral("Am besten &passenste Farbe"), GroupBox2);
    NearCheck->setGeometry(16, 16, 169, 17);
    DitherCheck = new vcl::RadioButton(QStringLiteral("&Dithering für Standart-Palette"), GroupBox2);
    DitherCheck->setGeometry(16, 32, 169, 17);
    FSErrCheck = new vcl::RadioButton(QStringLiteral("&Floyd-Steinberg Fehlerverteilung"), GroupBox2);
    // The longest caption needs the group box's full inner width in our substitute font.
    FSErrCheck->setGeometry(16, 48, 183, 17);
    FSErrCheck->SetChecked(true);

    GroupBox3 = new QGroupBox(QStringLiteral("Optionen"), this);
    GroupBox3->setGeometry(368, 8, 185, 73);
    vcl::PutCaptionOnFrame(*GroupBox3);
    WinColCheck = new vcl::CheckBox(QStringLiteral("&Windows Farben einbinden"), GroupBox3);
    WinColCheck->setGeometry(8, 32, 161, 17);
    WinColCheck->SetChecked(true);

    BitBtn1 = new QPushButton(QStringLiteral("&OK"), this);
    BitBtn1->setGeometry(195, 96, 83, 25);
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    BitBtn2 = new QPushButton(QStringLiteral("A&bbrechen"), this);
    BitBtn2->setGeometry(283, 96, 89, 25);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);

    // Only a click on a palette button reapplies the rule; the method buttons and the check box
    // are not connected.
    connect(OptPalCheck, &vcl::RadioButton::Click, this, [this] { OptPalCheckClick(OptPalCheck); });
    connect(StdPalCheck, &vcl::RadioButton::Click, this, [this] { StdPalCheckClick(StdPalCheck); });
}

void TDepthDownForm::OptPalCheckClick(QObject*)
{
    ApplyPaletteRule();
}

void TDepthDownForm::StdPalCheckClick(QObject*)
{
    ApplyPaletteRule();
}

void TDepthDownForm::ApplyPaletteRule()
{
    // Example: with Is8Bit true and the optimised palette selected, the dither is disabled and the
    // Windows colours are enabled. With Is8Bit false, both are disabled whichever palette is
    // selected.
    DitherCheck->setEnabled(!OptPalCheck->Checked() && Is8Bit);
    WinColCheck->setEnabled(OptPalCheck->Checked() && Is8Bit);
    // Only a selected dither that has been disabled moves, and it moves to error diffusion, never
    // to the nearest colour.
    if (!DitherCheck->isEnabled() && DitherCheck->Checked())
        FSErrCheck->SetChecked(true);
}
