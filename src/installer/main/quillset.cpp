// The installer's program body: the three windows, then the message loop with the welcome
// window first, unless reading the list has already ended the program.
#include <QApplication>

#include "installer/windows/InstUnit1.h"
#include "installer/windows/application_end.h"
#include "installer/windows/installer_windows.h"
#include "platform/vcl/application.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    vcl::SetUpApplication(app, QString());

    quillset::createInstallerWindows();
    int result = 0;
    if (!quillset::applicationTerminated()) {
        InstForm->show();
        result = QApplication::exec();
    }
    quillset::destroyInstallerWindows();
    return result;
}
