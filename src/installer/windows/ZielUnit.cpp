/*
 * Builds the target folder window: a directory list with a drive box under it, and OK and
 * Abbrechen buttons. OK stores the listed directory in ChosenDir and writes it into the welcome
 * window's target field. Both buttons, and the close box, hide this window and show the welcome
 * window again.
 */
#include "installer/windows/ZielUnit.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "artwork/installer_glyphs.h"
#include "installer/windows/InstUnit1.h"
#include "installer/windows/window_frame.h"
#include "platform/vcl/file_lists.h"

TZielForm* ZielForm = nullptr;
// Written by OkBtnClick with the folder chosen there.
QString ChosenDir;

TZielForm::TZielForm(QWidget* parent) : QDialog(parent)
{
    quillset::setDialogFrame(*this, QStringLiteral("Zielverzeichnis wählen"), 272, 277);
    DirectoryListBox1 = new vcl::DirectoryListBox(this);
    DirectoryListBox1->setGeometry(8, 8, 257, 201);
    DriveComboBox1 = new vcl::DriveComboBox(this);
    DriveComboBox1->setGeometry(120, 216, 145, 19);
    OkBtn = quillset::makeGlyphButton(this, QStringLiteral("&Ok"), artwork::checkMarkGlyph(), 24, 248, 105, 25);
    OkBtn->setDefault(true);
    AbortBtn = quillset::makeGlyphButton(this, QStringLiteral("A&bbrechen"), artwork::prohibitionGlyph(), 136, 248, 104,
                                         25);
    setTabOrder(OkBtn, AbortBtn);
    setTabOrder(AbortBtn, DirectoryListBox1);
    setTabOrder(DirectoryListBox1, DriveComboBox1);
    OkBtn->setFocus();

    connect(OkBtn, &QPushButton::clicked, this, &TZielForm::OkBtnClick);
    connect(AbortBtn, &QPushButton::clicked, this, &TZielForm::AbortBtnClick);
    // A change of drive moves the directory list to that drive.
    connect(DriveComboBox1, &vcl::DriveComboBox::Change, this, &TZielForm::DriveComboBox1Change);
}

void TZielForm::OkBtnClick()
{
    ChosenDir = DirectoryListBox1->Directory();
    // The text goes in as the list gives it; GoOnBtnClick trims a trailing "/" before the run.
    InstForm->Edit2->setText(ChosenDir);
    hide();
    InstForm->show();
}

void TZielForm::AbortBtnClick()
{
    hide();
    InstForm->show();
}

void TZielForm::DriveComboBox1Change()
{
    DirectoryListBox1->SetDrive(DriveComboBox1->Drive());
}

void TZielForm::showEvent(QShowEvent* event)
{
    quillset::centreOnScreen(*this);
    QDialog::showEvent(event);
}

void TZielForm::closeEvent(QCloseEvent* event)
{
    // Closing goes through Abbrechen, so the welcome window comes back instead of leaving no
    // window shown.
    event->ignore();
    AbortBtnClick();
}

void TZielForm::keyPressEvent(QKeyEvent* event)
{
    // There is no cancel button: Escape presses nothing.
    if (event->key() == Qt::Key_Escape)
        return event->accept();
    QDialog::keyPressEvent(event);
}
