#pragma once
// The QPrinters of the print-system backends: a CUPS queue at its own resolution and page
// layout, and the embedded PDF file printer (A4 at 300 dots per inch, no margins).
#include <QString>
#include <memory>

#include "platform/printer/printer.h"

class QPageLayout;
class QPrinter;
class QPrinterInfo;

namespace printer {

constexpr int kPdfFileResolution = 300;

std::unique_ptr<QPrinter> QueuePrinter(const QPrinterInfo& queue);
std::unique_ptr<QPrinter> PdfFilePrinter();
// The page a printer starts with when it is chosen. A queue's: its default paper, upright, with the
// margins it cannot print on (Qt keeps the paper a printer had before, A4 for a new one). The PDF
// file printer's: A4 without margins.
void UseQueuePage(QPrinter& printer, const QPrinterInfo& queue);
QPageLayout PdfFilePage();
// The queue's own resolution, which a printer keeps when it is pointed at another queue.
int QueueResolution(const QString& queueName);
// The page geometry of a printer in its device pixels: the paper, the printable area's offset
// and size, the resolution.
RasterPageSetup PrinterGeometry(const QPrinter& printer);
// The user's documents folder, where the PDF file printer writes unless told otherwise.
QString DocumentsFolder();

} // namespace printer
