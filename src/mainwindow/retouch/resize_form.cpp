/*
 * Builds the resize dialog: spin edits for the new width and height in whole pixels, a box that
 * couples them to the picture's aspect, an interpolation box, and OK and Cancel. SizeBtnClick
 * writes the picture's size into the edits before showing the dialog and reads them after OK. Only
 * the edits and the aspect box are wired to the coupling handlers; the interpolation box is only
 * read.
 */
#include "mainwindow/retouch/resize_form.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "platform/vcl/check_box.h"
#include "platform/vcl/fixed_dialog.h"
#include "platform/vcl/spin_edit.h"

TResizeForm* ResizeForm = nullptr;

TResizeForm::TResizeForm(QWidget* parent) : QDialog(parent)
{
    vcl::SetFixedDialogFrame(*this, QStringLiteral("Größe verändern"), 306, 191);

    RxLabel1 = new QLabel(QStringLiteral("Neue Breite:"), this);
    RxLabel1->setGeometry(16, 20, 97, 13);
    BreitEdit = new vcl::SpinEdit(this);
    BreitEdit->setGeometry(120, 16, 105, 21);
    // The lower bound of 1 keeps a zero width from being requested. With 0 decimals, only whole
    // pixels are entered.
    BreitEdit->SetRange(1, 32767);
    BreitEdit->SetIncrement(1);
    BreitEdit->SetDecimals(0);
    BreitEdit->SetValue(1);

    RxLabel2 = new QLabel(QStringLiteral("Neue Höhe:"), this);
    RxLabel2->setGeometry(16, 52, 97, 13);
    HochEdit = new vcl::SpinEdit(this);
    HochEdit->setGeometry(120, 48, 105, 21);
    HochEdit->SetRange(1, 32767);
    HochEdit->SetIncrement(1);
    HochEdit->SetDecimals(0);
    HochEdit->SetValue(1);

    SverhCheck = new vcl::CheckBox(QStringLiteral("Seitenverhältnis beibehalten"), this);
    SverhCheck->setGeometry(16, 84, 273, 17);
    // Both marks start ticked; RestoreStoredState replaces them from the registry each time the
    // dialog is shown.
    SverhCheck->SetChecked(true);
    InterpolCheck = new vcl::CheckBox(QStringLiteral("Farbwerte interpolieren (16,7 Mill. Farben)"), this);
    InterpolCheck->setGeometry(16, 108, 273, 17);
    InterpolCheck->SetChecked(true);

    Bevel1 = new QFrame(this);
    Bevel1->setGeometry(8, 140, 290, 2);
    Bevel1->setFrameStyle(QFrame::HLine | QFrame::Sunken);

    OkBtn = new QPushButton(QStringLiteral("OK"), this);
    OkBtn->setGeometry(136, 156, 75, 25);
    OkBtn->setDefault(true);
    connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    CancelBtn = new QPushButton(QStringLiteral("Abbrechen"), this);
    CancelBtn->setGeometry(222, 156, 75, 25);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    // The partner edit's change raised by the coupling itself also lands here; Updating is what
    // stops that echo.
    connect(BreitEdit, &vcl::SpinEdit::Change, this, [this] { BreitEditChange(BreitEdit); });
    connect(HochEdit, &vcl::SpinEdit::Change, this, [this] { HochEditChange(HochEdit); });
    connect(SverhCheck, &vcl::CheckBox::Click, this, [this] { SverhCheckClick(SverhCheck); });
}
