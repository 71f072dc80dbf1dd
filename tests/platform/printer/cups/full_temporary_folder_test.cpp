// A job whose spool file does not fit into the temporary folder: the print fails with its
// message, the half-written spool file is removed, and the queue never sees the job. The folder
// is a tiny tmpfs in a mount namespace of the test's own (root and unshare(1) needed); the test
// runs its second half there, in a copy of this program, and the job goes to a stopped queue of
// its own, which would keep any job it were handed.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPrinterInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <memory>
#include <unistd.h>

#include "platform/printer/print_fixture.h"
#include "platform/printer/printer.h"
#include "platform/printer/test_page.h"
#include "temporary_queue.h"

namespace {

// Set in the copy that prints: the queue to print to.
constexpr char kQueueVariable[] = "MURVELLO_FULL_TMP_QUEUE";
constexpr char kFolderSize[] = "size=64k";

// Grey noise, which no compression shrinks: the page's picture alone is far larger than the
// temporary folder.
QImage Noise(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int grey = int(random.bounded(256));
            image.setPixel(x, y, qRgb(grey, grey, grey));
        }
    return image;
}

// Runs `sh -c script` in a mount namespace of its own, the arguments becoming $0, $1, ...
std::unique_ptr<QProcess> RunInMountNamespace(const QString& script, const QStringList& arguments,
                                              const QProcessEnvironment& env)
{
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(env);
    process->start(QStringLiteral("unshare"),
                   QStringList{QStringLiteral("-m"), QStringLiteral("sh"), QStringLiteral("-c"), script} + arguments);
    process->waitForFinished(300000);
    return process;
}

TEST(FullTemporaryFolder, TheJobFailsWithItsMessageAndNeitherFileNorJobIsLeft)
{
    if (QPrinterInfo::printerInfo(printtest::QueueName()).isNull())
        GTEST_SKIP() << "no queue " << printtest::QueueName().toStdString() << ": run scripts/cups-start.sh as root";
    if (::geteuid() != 0)
        GTEST_SKIP() << "a tmpfs of the test's own needs root";
    if (QStandardPaths::findExecutable(QStringLiteral("unshare")).isEmpty())
        GTEST_SKIP() << "no unshare(1)";
    QTemporaryDir mountPoint;
    ASSERT_TRUE(mountPoint.isValid());
    const QString mount = QStringLiteral("mount -t tmpfs -o %1 tmpfs \"$0\"").arg(QLatin1String(kFolderSize));
    {
        const auto probe = RunInMountNamespace(mount, {mountPoint.path()}, QProcessEnvironment::systemEnvironment());
        if (probe->exitStatus() != QProcess::NormalExit || probe->exitCode() != 0)
            GTEST_SKIP() << "no tmpfs in a private mount namespace here: "
                         << QString::fromLocal8Bit(probe->readAllStandardError()).toStdString();
    }
    const printtest::TemporaryQueue queue(QStringLiteral("MurvelloVoll"));
    if (!queue.made())
        GTEST_SKIP() << "the print system refused a queue of the test's own";

    // The folder holds nothing but what the job writes (Qt would put its runtime folder there).
    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kQueueVariable), queue.name());
    env.insert(QStringLiteral("TMPDIR"), mountPoint.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    const auto child =
        RunInMountNamespace(mount + QStringLiteral(" && exec \"$1\" --gtest_filter=FullTemporaryFolderInside.*"),
                            {mountPoint.path(), QCoreApplication::applicationFilePath()}, env);
    const QString output = QString::fromLocal8Bit(child->readAllStandardOutput());
    EXPECT_EQ(child->exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("[       OK ] FullTemporaryFolderInside."))) << output.toStdString();
    EXPECT_EQ(queue.jobs().join(QLatin1Char('\n')).toStdString(), "");
}

// The half that runs inside the mount namespace, where the temporary folder is the tiny tmpfs.
TEST(FullTemporaryFolderInside, PrintingFails)
{
    const QString queue = qEnvironmentVariable(kQueueVariable);
    if (queue.isEmpty())
        GTEST_SKIP() << "runs only inside FullTemporaryFolder's mount namespace";
    const QString folder = QDir::tempPath();
    ASSERT_LE(QStorageInfo(folder).bytesTotal(), 1 << 20) << folder.toStdString() << " is not the small tmpfs";

    printer::TPrinter p;
    p.UseQueue(queue);
    p.Title = QStringLiteral("Murvello Voll");
    QString message;
    try {
        p.BeginDoc();
        const printtest::TestDib noise(Noise(600, 600), 8);
        noise.draw(p.Canvas().Handle(), QRect(0, 0, 600, 600));
        p.NewPage();
        noise.draw(p.Canvas().Handle(), QRect(0, 0, 600, 600));
        p.EndDoc();
    } catch (const printer::PrinterError& e) {
        message = e.message();
    }
    p.Abort(); // as the print jobs do after a failure
    EXPECT_TRUE(message.startsWith(QStringLiteral("Der Druckauftrag konnte nicht vollständig in den Ordner für "
                                                  "temporäre Dateien")))
        << message.toStdString();
    EXPECT_TRUE(message.contains(folder)) << message.toStdString();
    EXPECT_FALSE(p.Printing());
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).join(QLatin1Char(' ')).toStdString(),
              "");
}

} // namespace
