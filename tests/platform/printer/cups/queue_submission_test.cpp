// Handing a finished job to the queue: the settings of the queue's printer become lp options,
// the title stays one argument, and a refused job is an error that leaves no job open.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>

#include "platform/printer/print_fixture.h"
#include "platform/printer/printer.h"
#include "platform/printer/queue_submission.h"

namespace {

// Every test here talks to the shared test queue, so SetUp skips the whole fixture when the print
// system does not know it; a GTEST_SKIP in SetUp keeps the test body from running.
class QueueSubmission : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QPrinterInfo::printerInfo(printtest::QueueName()).isNull())
            GTEST_SKIP() << "no queue " << printtest::QueueName().toStdString()
                         << ": run scripts/cups-start.sh as root";
    }
};

TEST_F(QueueSubmission, PrinterSettingsBecomeLpOptions)
{
    // HighResolution takes the queue's own resolution, the printer the real jobs use.
    QPrinter queue(QPrinterInfo::printerInfo(printtest::QueueName()), QPrinter::HighResolution);
    queue.setPageSize(QPageSize(QPageSize::A5));
    queue.setCopyCount(3);
    queue.setCollateCopies(true);
    queue.setDuplex(QPrinter::DuplexLongSide); // kept only where the queue can print both sides
    queue.setPageOrientation(QPageLayout::Landscape);
    // A title full of shell syntax: the test expects it back unchanged as the one argument after
    // -t, so the arguments must reach lp as a list, never through a shell.
    const QString title = QStringLiteral("Poster; rm -rf ~ `id` $(id)");
    const QStringList args = printer::QueueSubmissionArguments(queue, title, QStringLiteral("/tmp/a b.pdf"));
    // The first six arguments come in a fixed order: destination, title, then the paper as a media
    // option, here A5.
    EXPECT_EQ(args.mid(0, 6), (QStringList{QStringLiteral("-d"), printtest::QueueName(), QStringLiteral("-t"), title,
                                           QStringLiteral("-o"), QStringLiteral("media=A5")}));
    EXPECT_TRUE(args.contains(QStringLiteral("collate=true")));
    // The copy count is the argument right after -n.
    EXPECT_EQ(args[args.indexOf(QStringLiteral("-n")) + 1], QStringLiteral("3"));
    // The expected sides option follows whatever duplex setting the queue kept after the request.
    EXPECT_TRUE(args.contains(queue.duplex() == QPrinter::DuplexLongSide ? QStringLiteral("sides=two-sided-long-edge")
                                                                          : QStringLiteral("sides=one-sided")));
    EXPECT_TRUE(args.contains(QStringLiteral("landscape")));
    // "--" ends the options, so the file, even with a space in its name, is the last single
    // operand.
    EXPECT_EQ(args.mid(args.size() - 2), (QStringList{QStringLiteral("--"), QStringLiteral("/tmp/a b.pdf")}));

    // With one copy and portrait, neither -n nor landscape appears, but one-sided printing is
    // still stated outright.
    QPrinter plain(QPrinterInfo::printerInfo(printtest::QueueName()), QPrinter::HighResolution);
    plain.setDuplex(QPrinter::DuplexNone);
    plain.setPageOrientation(QPageLayout::Portrait);
    const QStringList simple = printer::QueueSubmissionArguments(plain, title, QStringLiteral("f.pdf"));
    EXPECT_FALSE(simple.contains(QStringLiteral("-n")));
    EXPECT_FALSE(simple.contains(QStringLiteral("landscape")));
    EXPECT_TRUE(simple.contains(QStringLiteral("sides=one-sided")));
}

// An lp of our own that refuses every job, first in PATH; the spool goes to a folder of its own.
TEST_F(QueueSubmission, ARefusedJobIsAPrinterErrorAndLeavesNothingBehind)
{
    QTemporaryDir bin;
    QTemporaryDir spool;
    QFile lp(bin.filePath(QStringLiteral("lp")));
    ASSERT_TRUE(lp.open(QIODevice::WriteOnly));
    lp.write("#!/bin/sh\necho 'lp: Der Drucker nimmt keine Aufträge an.' >&2\nexit 1\n");
    lp.close();
    // The owner's execute bit is set so the shell can run the script as lp.
    lp.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    const QByteArray tmp = qgetenv("TMPDIR");
    // The folder goes in front of PATH so this lp is found before the system's.
    qputenv("PATH", bin.path().toLocal8Bit() + ":" + path);
    // TMPDIR points at a folder of its own, so the spool file the printer writes can be checked
    // afterwards.
    qputenv("TMPDIR", spool.path().toLocal8Bit());

    printer::TPrinter p;
    p.UseQueue(printtest::QueueName());
    p.Title = QStringLiteral("Abgelehnt");
    p.BeginDoc();
    p.Canvas().SetPixel(10, 10, 0);
    QString message;
    try {
        // EndDoc hands the finished job to lp, so the refusal surfaces here as a PrinterError.
        p.EndDoc();
    } catch (const printer::PrinterError& e) {
        message = e.message();
    }
    qputenv("PATH", path);
    // isNull tells an unset TMPDIR from an empty one, so an unset one is unset again rather than
    // set to empty.
    if (tmp.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", tmp);

    // The message carries lp's own stderr text after the program's lead-in.
    EXPECT_TRUE(message.contains(QStringLiteral("Der Drucker nimmt keine Aufträge an."))) << message.toStdString();
    EXPECT_TRUE(message.startsWith(QStringLiteral("Der Druckauftrag konnte nicht an den Drucker"))) << message.toStdString();
    EXPECT_FALSE(p.Printing());
    // The refused job's spool file must be gone from TMPDIR.
    EXPECT_TRUE(QDir(spool.path()).entryList(QDir::Files).isEmpty());
}

} // namespace
