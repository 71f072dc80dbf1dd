/*
 * Builds and reads the QPrinters the backends use. A queue printer is high-resolution with the
 * queue's default page; the PDF file printer has a fixed resolution and a margin-less A4.
 * PrinterGeometry turns a printer into the device-pixel page setup the backends hand to their page
 * devices.
 */
#include "platform/printer/qt_printers.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

namespace printer {

std::unique_ptr<QPrinter> QueuePrinter(const QPrinterInfo& queue)
{
    auto printer = std::make_unique<QPrinter>(queue, QPrinter::HighResolution);
    // NativeFormat sends output to the queue rather than to a file.
    printer->setOutputFormat(QPrinter::NativeFormat);
    UseQueuePage(*printer, queue);
    return printer;
}

std::unique_ptr<QPrinter> PdfFilePrinter()
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setResolution(kPdfFileResolution);
    printer->setPageLayout(PdfFilePage());
    return printer;
}

void UseQueuePage(QPrinter& printer, const QPrinterInfo& queue)
{
    printer.setPageOrientation(QPageLayout::Portrait);
    // Setting the paper also sets the queue's unprintable margins as the least the page may have.
    printer.setPageSize(queue.defaultPageSize());
    const QPageLayout page = printer.pageLayout();
    // The least margins become the actual ones, so the printable area is all the queue can print.
    printer.setPageMargins(page.minimumMargins(), page.units());
}

QPageLayout PdfFilePage()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
}

int QueueResolution(const QString& queueName)
{
    return QueuePrinter(QPrinterInfo::printerInfo(queueName))->resolution();
}

RasterPageSetup PrinterGeometry(const QPrinter& printer)
{
    const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    RasterPageSetup g;
    g.physicalWidth = qRound(paper.width());
    g.physicalHeight = qRound(paper.height());
    // Offset of the printable area from the paper's edge: paper left at 0 and page left at 50.4
    // gives offsetX 50.
    g.offsetX = qRound(page.left() - paper.left());
    g.offsetY = qRound(page.top() - paper.top());
    // width() and height() give the printable area in device pixels, unlike the paper rect above.
    g.pageWidth = printer.width();
    g.pageHeight = printer.height();
    g.dpiX = printer.resolution();
    // QPrinter reports one resolution, so both axes take it.
    g.dpiY = printer.resolution();
    return g;
}

QString DocumentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

} // namespace printer
