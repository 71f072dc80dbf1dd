// Takes a picture of each window of the poster printer as a user meets it, with the frame and
// title bar of the window manager, into the folder given: tab-<n>.png for the tabs and one file
// named for each other window. Run it on a display with a window manager (scripts/screenshots.sh);
// it ends with 1 when a picture could not be taken or a window did not come as expected.
#include <QApplication>
#include <QDir>
#include <QTimer>

#include <cstdio>

#include "mainwindow/main_form.h"
#include "mainwindow/program_setup.h"
#include "scratch_folder.h"
#include "screenshot_steps.h"
#include "window_shots.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const ScratchFolder scratch;
    QApplication app(argc, argv);
    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    QDir().mkpath(folder);
    SetUpProgram(app);

    TMainForm mainForm;
    CreateProgramDialogs(mainForm);
    mainForm.show();
    WindowShots shots(folder);
    QTimer::singleShot(0, &mainForm, [&] {
        TakeScreenshots(mainForm, shots, scratch);
        QApplication::exit(shots.Succeeded() ? 0 : 1);
    });
    return app.exec();
}
