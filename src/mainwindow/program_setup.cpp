/*
 * Hands the application and its title to the platform layer and names the help file. It then makes
 * the five dialogs that the handlers use, each owned by the main window and kept in a global
 * pointer. CreateProgramDialogs needs the main window to exist.
 */
#include "mainwindow/program_setup.h"

#include <QApplication>

#include "mainwindow/about_box.h"
#include "mainwindow/help_file.h"
#include "mainwindow/image/depth_down_form.h"
#include "mainwindow/main_form.h"
#include "mainwindow/retouch/depth_change_form.h"
#include "mainwindow/retouch/hk_form.h"
#include "mainwindow/retouch/resize_form.h"
#include "platform/vcl/application.h"

void SetUpProgram(QApplication& app)
{
    vcl::SetUpApplication(app, QStringLiteral("Murvello 2.1"));
    SetApplicationHelpFile(QStringLiteral("murvel2.hlp"));
}

void CreateProgramDialogs(TMainForm& mainForm)
{
    // Until this runs, every dialog pointer is null.
    DepthDownForm = new TDepthDownForm(&mainForm);
    DepthChangeForm = new TDepthChangeForm(&mainForm);
    ResizeForm = new TResizeForm(&mainForm);
    AboutBox = new TAboutBox(&mainForm);
    HKForm = new THKForm(&mainForm);
}
