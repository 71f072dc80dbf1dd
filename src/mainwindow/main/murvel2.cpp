// The poster printer: sets up the application, makes every window once and runs the message loop.
#include <QApplication>

#include "mainwindow/main_form.h"
#include "mainwindow/program_setup.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    SetUpProgram(app);

    TMainForm mainForm;
    CreateProgramDialogs(mainForm);

    mainForm.show();
    return app.exec();
}
