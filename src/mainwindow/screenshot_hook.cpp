#include "mainwindow/screenshot_hook.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QPixmap>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>

#include "image/form/depth_down_form.h"
#include "mainwindow/about_box.h"
#include "mainwindow/main_form.h"
#include "retouch/form/depth_change_form.h"
#include "retouch/form/hk_form.h"
#include "retouch/form/resize_form.h"

namespace {

void settle()
{
    for (int i = 0; i < 20; ++i)
        QApplication::processEvents();
}

// The whole screen around the window, so that the title bar the window system draws shows too.
void saveWindow(QWidget& window, const QString& path)
{
    settle();
    const QRect frame = window.frameGeometry();
    QScreen* screen = window.screen();
    QPixmap shot = screen->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    if (shot.isNull())
        shot = window.grab();
    shot.save(path);
}

void saveDialog(QDialog* dialog, const QString& path)
{
    if (!dialog)
        return;
    dialog->show();
    saveWindow(*dialog, path);
    dialog->hide();
}

} // namespace

void StartScreenshotsIfAsked(TMainForm& form)
{
    const QString folder = qEnvironmentVariable("MURVELLO_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QTimer::singleShot(500, &form, [&form, folder] {
        QDir().mkpath(folder);
        for (int i = 0; i < form.PageControl1->count(); ++i) {
            form.PageControl1->setCurrentIndex(i);
            saveWindow(form, QDir(folder).filePath(QStringLiteral("tab-%1.png").arg(i + 1)));
        }
        form.PageControl1->setCurrentIndex(0);
        saveDialog(AboutBox, QDir(folder).filePath(QStringLiteral("TAboutBox.png")));
        saveDialog(DepthDownForm, QDir(folder).filePath(QStringLiteral("TDepthDownForm.png")));
        saveDialog(DepthChangeForm, QDir(folder).filePath(QStringLiteral("TDepthChangeForm.png")));
        saveDialog(ResizeForm, QDir(folder).filePath(QStringLiteral("TResizeForm.png")));
        saveDialog(HKForm, QDir(folder).filePath(QStringLiteral("THKForm.png")));
        QApplication::exit(0);
    });
}
