#pragma once
// Hands a finished job (a PDF file) to a CUPS queue with the settings of the queue's printer:
// paper, copies, collation, duplex and orientation. The job is spooled by the print system's
// own client `lp`, whose failure becomes a PrinterError: a job the queue refused is never
// taken for printed.
#include <QString>
#include <QStringList>

class QPrinter;

namespace printer {

// The lp arguments for the file (no shell is involved: a title is one argument whatever it holds).
QStringList QueueSubmissionArguments(const QPrinter& queue, const QString& title, const QString& pdfFile);
void SubmitToQueue(const QPrinter& queue, const QString& title, const QString& pdfFile);

} // namespace printer
