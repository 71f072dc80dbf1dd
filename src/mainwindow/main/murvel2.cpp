// The poster printer's program body. The main window is not built yet: say so and end.
#include <QApplication>
#include <QMessageBox>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMessageBox::information(nullptr, "Murvello 2.1", "Das Hauptfenster ist noch nicht gebaut.");
    return 0;
}
