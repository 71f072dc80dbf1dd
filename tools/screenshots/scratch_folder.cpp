/*
 * Fills a scratch folder with the files the screenshot windows open: a painted 400 x 300 picture,
 * a one-pixel picture, a file that starts like a bitmap but holds no picture, and a bare PDF
 * header. It also makes a SANE configuration folder and a configuration home, and points
 * SANE_CONFIG_DIR and XDG_CONFIG_HOME at them. Scanners start absent. UseTestScanners and
 * RemoveScanners rewrite dll.conf, each after ending the program's scanner session.
 */
#include "scratch_folder.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include "platform/scanner/program_session.h"

namespace {

// A 24-bit picture of a sun before a sky from red to blue.
void WritePicture(const QString& path)
{
    QImage picture(400, 300, QImage::Format_RGB888);
    QPainter painter(&picture);
    QLinearGradient ground(0, 0, 400, 300);
    ground.setColorAt(0, QColor(200, 40, 40));
    ground.setColorAt(1, QColor(40, 80, 200));
    painter.fillRect(picture.rect(), ground);
    painter.setBrush(QColor(250, 220, 60));
    painter.drawEllipse(QPoint(200, 150), 90, 90);
    painter.end();
    picture.save(path);
}

void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

} // namespace

ScratchFolder::ScratchFolder()
{
    const QDir folder(folder_.path());
    WritePicture(folder.filePath(QStringLiteral("bild.bmp")));
    QImage dot(1, 1, QImage::Format_RGB888);
    dot.fill(QColor(200, 40, 40));
    dot.save(folder.filePath(QStringLiteral("punkt.bmp")));
    Write(folder.filePath(QStringLiteral("kaputt.bmp")), "BM kein Bild");
    Write(folder.filePath(QStringLiteral("Mein Plakat.pdf")), "%PDF-");
    folder.mkdir(QStringLiteral("sane"));
    Write(folder.filePath(QStringLiteral("sane/test.conf")), "number_of_devices 2\nresolution 254.0\n");
    // dll.conf starts empty, so no scanner is found until UseTestScanners names the test backend,
    // which then reads test.conf above.
    RemoveScanners();
    // Without a trailing colon the folder replaces the system's configuration folders.
    qputenv("SANE_CONFIG_DIR", QFile::encodeName(folder.filePath(QStringLiteral("sane"))));
    folder.mkdir(QStringLiteral("config"));
    // Settings the program saves while shots run land here, not in the user's own configuration.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.filePath(QStringLiteral("config"))));
}

void ScratchFolder::UseTestScanners() const
{
    // Ending the session first makes the next scanner command start one that reads the rewritten
    // dll.conf.
    scanner::endProgramSession();
    Write(QDir(folder_.path()).filePath(QStringLiteral("sane/dll.conf")), "test\n");
}

void ScratchFolder::RemoveScanners() const
{
    scanner::endProgramSession();
    Write(QDir(folder_.path()).filePath(QStringLiteral("sane/dll.conf")), "");
}
