#include "platform/printer/pdf_file_backend.h"

#include <QCoreApplication>
#include <QDir>
#include <QPrinter>

#include "platform/printer/pdf_file_name.h"
#include "platform/printer/qt_printers.h"

namespace printer {

PdfFileBackend::PdfFileBackend(std::unique_ptr<QPrinter> printer, const QString& folder,
                               const QString& fileName)
    : printer_(std::move(printer)), folder_(folder), fileName_(WithPdfExtension(fileName))
{
}

PdfFileBackend::~PdfFileBackend()
{
    abort();
}

RasterPageSetup PdfFileBackend::geometry() const
{
    return PrinterGeometry(*printer_);
}

void PdfFileBackend::beginDoc(const QString& title)
{
    if (!QDir().mkpath(folder_))
        throw PrinterError(QStringLiteral("Der Ordner \"%1\" kann nicht angelegt werden.").arg(folder_));
    outputFile_ = fileName_.isEmpty() ? PdfFileName(folder_, title) : NamedPdfFileName(folder_, fileName_);
    printer_->setDocName(title);
    title_ = title;
    file_ = std::make_unique<QSaveFile>(outputFile_);
    if (!file_->open(QIODevice::WriteOnly)) {
        file_.reset();
        throw PrinterError(QStringLiteral("Der Druckauftrag konnte nicht begonnen werden."));
    }
    document_.emplace(*file_);
    page_.emplace(*document_, geometry(), printer_->pageLayout().fullRectPoints().size());
}

void PdfFileBackend::newPage()
{
    page_->finishPage();
    // The job stays open for its abort, which removes what was written.
    if (document_->failed())
        throw PrinterError(QStringLiteral("Die Datei \"%1\" konnte nicht geschrieben werden.").arg(outputFile_));
}

void PdfFileBackend::endDoc()
{
    page_->finishJob();
    const bool written = document_->finish(title_, QCoreApplication::applicationName()) && file_->commit();
    close();
    if (!written)
        throw PrinterError(QStringLiteral("Der Druckauftrag konnte nicht abgeschlossen werden."));
}

void PdfFileBackend::abort()
{
    if (page_)
        page_->dropPixels();
    close();
}

// A save file destroyed without commit removes what it wrote.
void PdfFileBackend::close()
{
    page_.reset();
    document_.reset();
    file_.reset();
}

} // namespace printer
