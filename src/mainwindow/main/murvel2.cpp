// The poster printer: sets up the application, makes every window once and runs the message loop.
#include <QApplication>

#include "mainwindow/main_form.h"
#include "mainwindow/program_setup.h"
#include "platform/scanner/program_session.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    SetUpProgram(app);

    TMainForm mainForm;
    CreateProgramDialogs(mainForm);

    mainForm.show();
    const int exitCode = app.exec();
    // Once a run, with every scan of it over: the backends are unloaded here and nowhere else.
    scanner::endProgramSession();
    return exitCode;
}
