/*
 * Handles the main window's quit, help and about buttons and its closing steps. Each button first
 * resets its picture button, then acts. Closing asks for confirmation. When closing goes ahead,
 * the help viewer is told to quit and the application ends; destruction frees the picture and
 * tells the help viewer again.
 */
#include <QApplication>

#include "image/dib_access.h"
#include "mainwindow/about_box.h"
#include "mainwindow/help_file.h"
#include "mainwindow/main_form.h"
#include "platform/help/help.h"
#include "platform/vcl/message_box.h"
#include "platform/vcl/modal.h"
#include "platform/vcl/picture_button.h"
#include "platform/zelbrix/zelbrix.h"

void TMainForm::QuitBtnClick(QObject*)
{
    ResetPictureButton(EndeBtn, EndeBtnDown, EndeBtnPressed);
    close();
}

void TMainForm::HelpBtnClick(QObject*)
{
    ResetPictureButton(HilfeBtn, HilfeBtn2, HilfeBtnPressed);
    help::WinHelp(this, ApplicationHelpFile(), help::HELP_CONTENTS, 0);
}

void TMainForm::AboutBitBtnClick(QObject*)
{
    ResetPictureButton(ueberbtn, ueberBtn2, ueberbtnPressed);
    // With no about box made yet, the click shows nothing.
    if (AboutBox)
        vcl::ShowModal(*AboutBox);
}

bool TMainForm::FormCloseQuery()
{
    // Only OK lets the window close; Cancel, or closing the box, keeps the program running.
    return vcl::MessageBox(this, QStringLiteral("Hiermit beenden Sie Murvello 2.1"),
                           QStringLiteral("Programm beenden"), vcl::MsgButtons::OkCancel,
                           vcl::MsgIcon::Information) == vcl::IDOK;
}

void TMainForm::FormClose()
{
    help::WinHelp(this, ApplicationHelpFile(), help::HELP_QUIT, 0);
    QApplication::quit();
}

void TMainForm::FormDestroy()
{
    deldib(Dib);
    help::WinHelp(this, ApplicationHelpFile(), help::HELP_QUIT, 0);
}
