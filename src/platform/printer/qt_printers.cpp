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
    printer->setOutputFormat(QPrinter::NativeFormat);
    return printer;
}

std::unique_ptr<QPrinter> PdfFilePrinter()
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setResolution(kPdfFileResolution);
    printer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    return printer;
}

int QueueResolution(const QString& queueName)
{
    return QueuePrinter(QPrinterInfo::printerInfo(queueName))->resolution();
}

QString DocumentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

} // namespace printer
