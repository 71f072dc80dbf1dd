// The poster printer: sets up the application, makes every window once and runs the message loop.
#include <QApplication>

#include "image/form/depth_down_form.h"
#include "mainwindow/about_box.h"
#include "mainwindow/help_file.h"
#include "mainwindow/main_form.h"
#include "mainwindow/screenshot_hook.h"
#include "retouch/form/depth_change_form.h"
#include "retouch/form/hk_form.h"
#include "retouch/form/resize_form.h"
#include "platform/vcl/application.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    vcl::SetUpApplication(app, QStringLiteral("Murvello 2.1"));
    SetApplicationHelpFile(QStringLiteral("murvel2.hlp"));

    TMainForm mainForm;
    DepthDownForm = new TDepthDownForm(&mainForm);
    DepthChangeForm = new TDepthChangeForm(&mainForm);
    ResizeForm = new TResizeForm(&mainForm);
    AboutBox = new TAboutBox(&mainForm);
    HKForm = new THKForm(&mainForm);

    mainForm.show();
    StartScreenshotsIfAsked(mainForm);
    return app.exec();
}
