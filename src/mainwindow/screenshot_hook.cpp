#include "mainwindow/screenshot_hook.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QThread>
#include <QTimer>
#include <QToolButton>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "image/form/depth_down_form.h"
#include "mainwindow/about_box.h"
#include "mainwindow/help_file.h"
#include "mainwindow/main_form.h"
#include "platform/help/help.h"
#include "platform/printer/printer.h"
#include "platform/vcl/file_lists.h"
#include "platform/vcl/modal.h"
#include "platform/vcl/spin_edit.h"
#include "retouch/form/depth_change_form.h"
#include "retouch/form/hk_form.h"
#include "retouch/form/resize_form.h"

namespace {

// Time for the window that a step closed to go before the next step starts.
constexpr int kStepPause = 300;

// Whether the window manager has put its frame round the window yet.
bool framed(const QWidget& window)
{
    return window.isVisible() && window.frameGeometry().top() < window.geometry().top();
}

void runEventsFor(int milliseconds)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < milliseconds) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
}

// The screen around the window's frame, so that the title bar the window system draws shows too;
// it waits (a few seconds at most) for the window manager to frame the window, then for the paint.
void saveWindow(QWidget& window, const QString& path)
{
    QElapsedTimer waited;
    waited.start();
    while (!framed(window) && waited.elapsed() < 5000)
        runEventsFor(20);
    runEventsFor(200);
    const QRect frame = window.frameGeometry();
    QScreen* screen = window.screen();
    QPixmap shot = screen->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    if (shot.isNull())
        shot = window.grab();
    shot.save(path);
}

// How a shot modal window is ended: with its default button (OK, Yes) or as by Escape.
enum class End { Accept, Reject };

struct ModalShot {
    QString name;
    End end;
};

// Runs the steps one after the other; a step that opens modal windows names them first, and
// each is saved once it shows and then ended, so that the step's call returns.
class ScreenshotRun : public QObject {
public:
    explicit ScreenshotRun(const QString& folder) : folder_(folder)
    {
        poll_.setInterval(100);
        connect(&poll_, &QTimer::timeout, this, &ScreenshotRun::pollModal);
    }

    void add(std::function<void()> step) { steps_.push_back(std::move(step)); }

    // The step's next modal windows, in the order they open.
    void expect(std::vector<ModalShot> shots)
    {
        for (ModalShot& shot : shots)
            modals_.push_back(std::move(shot));
    }

    QString path(const QString& name) const { return QDir(folder_).filePath(name + QStringLiteral(".png")); }

    void start()
    {
        poll_.start();
        QTimer::singleShot(kStepPause, this, &ScreenshotRun::next);
    }

private:
    void next()
    {
        if (steps_.empty()) {
            QApplication::exit(0);
            return;
        }
        std::function<void()> step = std::move(steps_.front());
        steps_.pop_front();
        step();
        // A step's modal windows have all been ended once its call returns.
        modals_.clear();
        QTimer::singleShot(kStepPause, this, &ScreenshotRun::next);
    }

    void pollModal()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal == shooting_ || !modal->isVisible())
            return;
        shooting_ = modal;
        // One that no step names is saved too and closed, so that the run never waits on it.
        ModalShot shot{QStringLiteral("unexpected-%1").arg(++unexpected_), End::Reject};
        if (!modals_.empty()) {
            shot = modals_.front();
            modals_.pop_front();
        }
        QTimer::singleShot(0, this, [this, shot] {
            if (shooting_.isNull())
                return;
            saveWindow(*shooting_, path(shot.name));
            endModal(*shooting_, shot.end);
        });
    }

    static void endModal(QWidget& modal, End end)
    {
        if (auto* box = qobject_cast<QMessageBox*>(&modal); box && end == End::Accept && box->defaultButton()) {
            box->defaultButton()->click();
            return;
        }
        if (auto* dialog = qobject_cast<QDialog*>(&modal)) {
            end == End::Accept ? dialog->accept() : dialog->reject();
            return;
        }
        modal.close();
    }

    QString folder_;
    std::deque<std::function<void()>> steps_;
    std::deque<ModalShot> modals_;
    QTimer poll_;
    QPointer<QWidget> shooting_;
    int unexpected_ = 0;
};

// A 24-bit picture to work on, one of a single pixel (too small for a poster of several sheets),
// and a file that only pretends to be a picture.
void writePictures(const QDir& folder)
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
    picture.save(folder.filePath(QStringLiteral("bild.bmp")));
    QImage dot(1, 1, QImage::Format_RGB888);
    dot.fill(QColor(200, 40, 40));
    dot.save(folder.filePath(QStringLiteral("punkt.bmp")));
    QFile damaged(folder.filePath(QStringLiteral("kaputt.bmp")));
    if (damaged.open(QIODevice::WriteOnly))
        damaged.write("BM kein Bild");
}

// A scanner configuration of the run's own: SANE's `test` backend with two devices, or no backend
// at all. SANE takes the folder's name at its first start, its files at each.
void useTestScanners(const QDir& folder, bool withDevices)
{
    QDir().mkpath(folder.path());
    QFile dll(folder.filePath(QStringLiteral("dll.conf")));
    if (dll.open(QIODevice::WriteOnly | QIODevice::Truncate) && withDevices)
        dll.write("test\n");
    QFile test(folder.filePath(QStringLiteral("test.conf")));
    if (test.open(QIODevice::WriteOnly | QIODevice::Truncate))
        test.write("number_of_devices 2\nresolution 254.0\n");
    qputenv("SANE_CONFIG_DIR", QFile::encodeName(folder.path()));
}

void load(TMainForm& form, const QString& folder, const QString& name)
{
    form.DirectoryListBox1->SetDirectory(folder);
    const int index = int(form.FileListBox1->Items().indexOf(name));
    form.FileListBox1->SetItemIndex(index);
    form.FileListBox1DblClick(form.FileListBox1);
}

void addSteps(ScreenshotRun& run, TMainForm& form, const QString& scratch)
{
    const QDir files(scratch);
    run.add([&run, &form] {
        form.PageControl1->setCurrentIndex(2);
        run.expect({{QStringLiteral("filter-depth-question"), End::Reject}});
        form.GoFilterBtn->click();
    });
    run.add([&run, &form, scratch] {
        run.expect({{QStringLiteral("load-damaged-file"), End::Accept}});
        load(form, scratch, QStringLiteral("kaputt.bmp"));
    });
    run.add([&form, scratch] { load(form, scratch, QStringLiteral("bild.bmp")); });
    for (int i = 0; i < form.PageControl1->count(); ++i) {
        run.add([&run, &form, i] {
            form.PageControl1->setCurrentIndex(i);
            saveWindow(form, run.path(QStringLiteral("tab-%1").arg(i + 1)));
        });
    }
    run.add([&run, &form] {
        form.PageControl1->setCurrentIndex(0);
        run.expect({{QStringLiteral("TAboutBox"), End::Accept}});
        form.AboutBitBtnClick(nullptr);
    });
    run.add([&run, &form] {
        run.expect({{QStringLiteral("TDepthChangeForm"), End::Reject}});
        form.FTiefeBtn->click();
    });
    run.add([&run] {
        run.expect({{QStringLiteral("TDepthDownForm"), End::Reject}});
        vcl::ShowModal(*DepthDownForm);
    });
    run.add([&run, &form] {
        run.expect({{QStringLiteral("TResizeForm"), End::Reject}});
        form.SizeBtn->click();
    });
    run.add([&run, &form] {
        form.PageControl1->setCurrentIndex(2);
        run.expect({{QStringLiteral("THKForm"), End::Reject}});
        form.HellpBtn->click();
    });
    run.add([&run, &form] {
        run.expect({{QStringLiteral("save-dialog"), End::Reject}});
        form.SaveBtn->click();
    });
    run.add([&run, &form] {
        run.expect({{QStringLiteral("filter-keep-question"), End::Reject}});
        form.GoFilterBtn->click();
    });
    run.add([&run, &form, files] {
        form.PageControl1->setCurrentIndex(1);
        useTestScanners(QDir(files.filePath(QStringLiteral("sane"))), false);
        run.expect({{QStringLiteral("scan-no-scanner"), End::Accept}});
        form.TSetupBtnClick(nullptr);
    });
    run.add([&run, &form, files] {
        useTestScanners(QDir(files.filePath(QStringLiteral("sane"))), true);
        run.expect({{QStringLiteral("TScanDeviceForm"), End::Accept}});
        form.TSetupBtnClick(nullptr);
    });
    run.add([&run, &form] {
        run.expect({{QStringLiteral("TScanForm"), End::Reject}});
        form.ScanBtnClick(nullptr);
    });
    run.add([&run, &form] {
        form.PageControl1->setCurrentIndex(3);
        run.expect({{QStringLiteral("printer-setup"), End::Reject}});
        form.BitBtn3Click(nullptr);
    });
    // The PDF file printer with a file of the user's own that is there already: the set-up shows
    // the name, and the passport sheet's print tells where its pages went instead.
    run.add([&run, &form, files] {
        QFile taken(files.filePath(QStringLiteral("Mein Plakat.pdf")));
        if (taken.open(QIODevice::WriteOnly))
            taken.write("%PDF-");
        printer::Printer().UsePdfFile(files.path(), QStringLiteral("Mein Plakat.pdf"));
        run.expect({{QStringLiteral("printer-setup-pdf-file"), End::Accept}});
        form.BitBtn3Click(nullptr);
    });
    run.add([&run, &form] {
        form.PageControl1->setCurrentIndex(6);
        run.expect({{QStringLiteral("pdf-file-written"), End::Accept}});
        form.PassDruckClick(nullptr);
    });
    run.add([&run, &form, scratch] {
        load(form, scratch, QStringLiteral("punkt.bmp"));
        form.BreitEd->SetText(QStringLiteral("3"));
        form.PageControl1->setCurrentIndex(5);
        run.expect({{QStringLiteral("poster-empty-sheets"), End::Accept}});
        form.PrintBtnClick(nullptr);
    });
    run.add([&form] {
        form.PageControl1->setCurrentIndex(0);
        form.HelpBtnClick(nullptr);
    });
    run.add([&run, &form] {
        if (QTextBrowser* browser = help::HelpBrowser())
            saveWindow(*browser->window(), run.path(QStringLiteral("help")));
        help::WinHelp(&form, ApplicationHelpFile(), help::HELP_QUIT, 0);
    });
    run.add([&run, &form] {
        run.expect({{QStringLiteral("quit-prompt"), End::Reject}});
        form.close();
    });
}

} // namespace

void StartScreenshotsIfAsked(TMainForm& form)
{
    const QString folder = qEnvironmentVariable("MURVELLO_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    static QTemporaryDir scratch;
    writePictures(QDir(scratch.path()));
    auto* run = new ScreenshotRun(folder);
    run->setParent(&form);
    addSteps(*run, form, scratch.path());
    run->start();
}
