/*
 * Runs a print job into a PDF file. beginDoc creates the folder, picks a free file name and opens
 * the output file, then builds a PdfDocument and a PdfPageDevice on it. newPage finishes each
 * page. endDoc finishes the document and commits the file. abort, which the destructor also calls,
 * drops all of it. The page refers to the document and the document refers to the file, so they
 * are made in that order and torn down in reverse.
 */
#include "platform/printer/pdf_file_backend.h"

#include <QCoreApplication>
#include <QFile>
#include <QPrinter>

#include "platform/files/make_folders.h"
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
    // The folder must exist before a free name can be looked up in it.
    const files::WriteResult folder = files::makeFolders(QFile::encodeName(folder_).constData());
    if (!folder.written())
        throw PrinterError(QStringLiteral("Der Ordner \"%1\" kann nicht angelegt werden.").arg(folder_), folder);
    outputFile_ = fileName_.isEmpty() ? PdfFileName(folder_, title) : NamedPdfFileName(folder_, fileName_);
    printer_->setDocName(title);
    title_ = title;
    file_ = std::make_unique<PdfOutputFile>(outputFile_);
    // On failure file_ is cleared before throwing, so no document or page is ever built on it.
    if (!file_->isOpen()) {
        const files::WriteResult failure = file_->failure();
        file_.reset();
        throw PrinterError(QStringLiteral("Der Druckauftrag konnte nicht begonnen werden.\n"
                                          "Die Datei \"%1\" kann nicht angelegt werden.")
                               .arg(outputFile_),
                           failure);
    }
    document_.emplace(*file_);
    // The page device is given the device geometry and the full page size in points.
    page_.emplace(*document_, geometry(), printer_->pageLayout().fullRectPoints().size());
}

void PdfFileBackend::newPage()
{
    page_->finishPage();
    // The job stays open for its abort, which removes what was written.
    if (document_->failed())
        throw PrinterError(QStringLiteral("Die Datei \"%1\" konnte nicht geschrieben werden.").arg(outputFile_),
                           file_->failure());
}

void PdfFileBackend::endDoc()
{
    page_->finishJob();
    const bool finished = document_->finish(title_, QCoreApplication::applicationName());
    // The file is committed only when the document finished; otherwise the file's recorded failure
    // goes into the error.
    const files::WriteResult written = finished ? file_->commit() : file_->failure();
    // The job is closed before any throw, so a failed endDoc leaves nothing open.
    close();
    if (!finished || !written.written())
        throw PrinterError(QStringLiteral("Der Druckauftrag konnte nicht abgeschlossen werden.\n"
                                          "Die Datei \"%1\" konnte nicht geschrieben werden.")
                               .arg(outputFile_),
                           written);
}

void PdfFileBackend::abort()
{
    // page_ is empty when no job has begun; otherwise the pending pixels are forgotten, not sent.
    if (page_)
        page_->dropPixels();
    close();
}

// A file destroyed before it was put in place removes what it wrote.
void PdfFileBackend::close()
{
    // Resets in reverse dependency order: page, then document, then file.
    page_.reset();
    document_.reset();
    file_.reset();
}

} // namespace printer
