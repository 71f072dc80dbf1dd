/*
 * Turns a QPrinter's settings into lp arguments and runs lp synchronously on the spooled PDF.
 * Paper, copies, collation, duplex and orientation are passed as options. Any failure, timeout or
 * non-zero exit becomes a PrinterError carrying the printer's name and lp's reason.
 */
#include "platform/printer/queue_submission.h"

#include <QPrinter>
#include <QProcess>

#include "platform/printer/printer.h"

namespace printer {

QStringList QueueSubmissionArguments(const QPrinter& queue, const QString& title, const QString& pdfFile)
{
    QStringList args{QStringLiteral("-d"), queue.printerName(), QStringLiteral("-t"), title,
                     QStringLiteral("-o"), QStringLiteral("media=") + queue.pageLayout().pageSize().key()};
    // Copies are passed only above one, and collation is asked for only then, since it means
    // nothing for one copy.
    if (queue.copyCount() > 1) {
        args << QStringLiteral("-n") << QString::number(queue.copyCount());
        if (queue.collateCopies())
            args << QStringLiteral("-o") << QStringLiteral("collate=true");
    }
    const bool portrait = queue.pageLayout().orientation() == QPageLayout::Portrait;
    switch (queue.duplex()) {
    case QPrinter::DuplexNone:
        args << QStringLiteral("-o") << QStringLiteral("sides=one-sided");
        break;
    // Automatic duplex picks the binding edge from the orientation: portrait binds on the long
    // edge, landscape on the short edge.
    case QPrinter::DuplexAuto:
        args << QStringLiteral("-o")
             << (portrait ? QStringLiteral("sides=two-sided-long-edge") : QStringLiteral("sides=two-sided-short-edge"));
        break;
    case QPrinter::DuplexLongSide:
        args << QStringLiteral("-o") << QStringLiteral("sides=two-sided-long-edge");
        break;
    case QPrinter::DuplexShortSide:
        args << QStringLiteral("-o") << QStringLiteral("sides=two-sided-short-edge");
        break;
    }
    // sides only names the binding edge, so landscape is requested separately.
    if (!portrait)
        args << QStringLiteral("-o") << QStringLiteral("landscape");
    // -- ends the options, so a file name starting with a dash stays a file.
    args << QStringLiteral("--") << pdfFile;
    return args;
}

void SubmitToQueue(const QPrinter& queue, const QString& title, const QString& pdfFile)
{
    QProcess lp;
    lp.start(QStringLiteral("lp"), QueueSubmissionArguments(queue, title, pdfFile));
    // Waits at most 120000 ms, two minutes; a timeout counts as failure.
    const bool finished = lp.waitForFinished(120000);
    if (finished && lp.exitStatus() == QProcess::NormalExit && lp.exitCode() == 0)
        return;
    // lp's own message is preferred; when it wrote nothing, for example when it never started,
    // QProcess's error string is used.
    QString reason = QString::fromLocal8Bit(lp.readAllStandardError()).trimmed();
    if (reason.isEmpty())
        reason = lp.errorString();
    throw PrinterError(QStringLiteral("Der Druckauftrag konnte nicht an den Drucker \"%1\" übergeben werden: %2")
                           .arg(queue.printerName(), reason));
}

} // namespace printer
