/*
 * Builds the colour-count dialog in a fixed layout: a list of four depths, a note on memory, a
 * sunken line, and OK and cancel buttons. OK accepts and Abbrechen rejects, so ShowModal's result
 * tells the caller whether to change the depth. The list order, 1, 4, 8 and 24 bits, is the order
 * of kDepths in the click handler.
 */
#include "mainwindow/retouch/depth_change_form.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "platform/vcl/fixed_dialog.h"

// Null until CreateProgramDialogs makes the dialog.
TDepthChangeForm* DepthChangeForm = nullptr;

TDepthChangeForm::TDepthChangeForm(QWidget* parent) : QDialog(parent)
{
    vcl::SetFixedDialogFrame(*this, QStringLiteral("Anzahl der Farben ändern"), 301, 118);

    ColorBox = new QComboBox(this);
    ColorBox->setGeometry(8, 8, 285, 21);
    ColorBox->addItems({QStringLiteral("1 Bit - 2 Farben"), QStringLiteral("4 Bit - 16 Farben"),
                        QStringLiteral("8 Bit - 256 Farben"),
                        QStringLiteral("24 Bit - 16,7 Mill. Farben")});
    // The click handler sets the entry again before each showing, from the picture's depth.
    ColorBox->setCurrentIndex(0);

    RxLabel1 = new QLabel(QStringLiteral("Info: Je mehr Farben, desto größer der Speicherbedarf!"), this);
    RxLabel1->setGeometry(8, 36, 285, 30);
    RxLabel1->setWordWrap(true);
    RxLabel1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Bevel1 = new QFrame(this);
    Bevel1->setGeometry(8, 72, 285, 2);
    Bevel1->setFrameStyle(QFrame::HLine | QFrame::Sunken);

    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setGeometry(130, 84, 75, 25);
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    BitBtn2 = new QPushButton(QStringLiteral("Abbrechen"), this);
    BitBtn2->setGeometry(218, 84, 75, 25);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);

    // Tab goes from OK to cancel, then back to the list.
    setTabOrder(BitBtn1, BitBtn2);
    setTabOrder(BitBtn2, ColorBox);
}
