// The installer's program body. Its windows are not built yet: say so and end.
#include <QApplication>
#include <QMessageBox>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMessageBox::information(nullptr, "Quillset 2.0", "Das Installationsprogramm ist noch nicht gebaut.");
    return 0;
}
