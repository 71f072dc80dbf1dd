/*
 * Implements TPrinter over a swappable PrinterBackend and one shared PrinterDevice that the device
 * context draws through. Each query first makes sure a backend exists, choosing the default queue
 * or the PDF file printer on first use, and a change of backend is refused during a job. printing_
 * keeps the job order: BeginDoc before NewPage and EndDoc, Abort doing nothing outside a job, and
 * the flag lowered before the backend ends or aborts. The one global printer is made on first use
 * and deleted by a Qt post routine when the application object ends.
 */
#include "platform/printer/printer.h"

#include <QCoreApplication>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/gdi/gdi.h"
#include "platform/printer/pdf_file_backend.h"
#include "platform/printer/printer_device.h"
#include "platform/printer/qt_printer_backend.h"
#include "platform/printer/qt_printers.h"
#include "platform/printer/raster_page_backend.h"

namespace printer {

namespace {

const QString kNotPrinting = QStringLiteral("Es wird zur Zeit nicht gedruckt.");
const QString kAlreadyPrinting = QStringLiteral("Es wird bereits gedruckt.");

TPrinter* globalPrinter = nullptr;

void DeleteGlobalPrinter()
{
    delete globalPrinter;
    globalPrinter = nullptr;
}

} // namespace

PrinterError::PrinterError(const QString& message, files::WriteResult fileFailure)
    : std::runtime_error(message.toStdString()), message_(message), fileFailure_(fileFailure)
{
}

TPrinter::TPrinter() : device_(std::make_shared<PrinterDevice>()) {}

// A running job is aborted first, so its backend discards it before the device context goes.
TPrinter::~TPrinter()
{
    Abort();
    if (dc_)
        gdi::DeleteDC(dc_);
}

// The const queries may choose a backend, hence the const_cast. printing_ is raised only once a
// backend exists, so the check in replaceBackend does not fire here.
void TPrinter::ensureBackend() const
{
    if (!backend_)
        const_cast<TPrinter*>(this)->UseDefaultPrinter();
}

void TPrinter::replaceBackend(std::unique_ptr<PrinterBackend> backend)
{
    if (printing_)
        throw PrinterError(kAlreadyPrinting);
    backend_ = std::move(backend);
    // The device context made by Handle stays in use across backend changes, because it draws
    // through device_, which is told of each new backend.
    device_->setBackend(backend_.get());
}

int TPrinter::PageWidth() const
{
    ensureBackend();
    return backend_->geometry().pageWidth;
}

int TPrinter::PageHeight() const
{
    ensureBackend();
    return backend_->geometry().pageHeight;
}

bool TPrinter::HasPrintableArea() const
{
    ensureBackend();
    const RasterPageSetup g = backend_->geometry();
    return g.pageWidth > 0 && g.pageHeight > 0;
}

QString TPrinter::Name() const
{
    if (IsPdfFilePrinter())
        return QStringLiteral("PDF-Datei");
    const QPrinter* printer = QtPrinter();
    return printer ? printer->printerName() : QStringLiteral("Rasterseiten");
}

void TPrinter::BeginDoc()
{
    ensureBackend();
    if (printing_)
        throw PrinterError(kAlreadyPrinting);
    // The flag goes up first: the message loop runs inside the backend, and a second job must
    // not start there.
    printing_ = true;
    try {
        backend_->beginDoc(Title);
    } catch (...) {
        printing_ = false;
        throw;
    }
}

// The message loop runs between pages and after the job, as the old printer object's abort
// procedure let it run while the driver worked; the window stays responsive during a long job.
void TPrinter::NewPage()
{
    if (!printing_)
        throw PrinterError(kNotPrinting);
    QCoreApplication::processEvents();
    // processEvents may run a handler that calls Abort, which lowers printing_; no new page must
    // start then.
    if (!printing_) // aborted meanwhile
        throw PrinterError(kNotPrinting);
    backend_->newPage();
}

void TPrinter::EndDoc()
{
    if (!printing_)
        throw PrinterError(kNotPrinting);
    // With the flag down first, a job whose endDoc throws still counts as ended, and a new
    // BeginDoc is allowed.
    printing_ = false;
    backend_->endDoc();
    QCoreApplication::processEvents();
}

void TPrinter::Abort()
{
    if (!printing_)
        return;
    printing_ = false;
    backend_->abort();
}

bool TPrinter::Printing() const
{
    return printing_;
}

gdi::Canvas& TPrinter::Canvas()
{
    canvas_.SetHandle(Handle());
    return canvas_;
}

gdi::HDC TPrinter::Handle() const
{
    ensureBackend();
    if (!dc_)
        dc_ = gdi::CreateDeviceDC(device_);
    return dc_;
}

void TPrinter::UseDefaultPrinter()
{
    const QPrinterInfo queue = QPrinterInfo::defaultPrinter();
    // Without a default queue on the desktop, the PDF file printer writes into the documents
    // folder.
    if (queue.isNull())
        UsePdfFile();
    else
        replaceBackend(std::make_unique<QtPrinterBackend>(QueuePrinter(queue)));
}

void TPrinter::UseQueue(const QString& queueName)
{
    const QPrinterInfo queue = QPrinterInfo::printerInfo(queueName);
    if (queue.isNull())
        throw PrinterError(QStringLiteral("Der Drucker \"%1\" ist nicht vorhanden.").arg(queueName));
    replaceBackend(std::make_unique<QtPrinterBackend>(QueuePrinter(queue)));
}

void TPrinter::UsePdfFile(const QString& outputFolder, const QString& fileName)
{
    UseQtPrinter(PdfFilePrinter(), outputFolder, fileName);
}

void TPrinter::UseQtPrinter(std::unique_ptr<QPrinter> printer, const QString& pdfFolder,
                            const QString& pdfFileName)
{
    if (printer->outputFormat() != QPrinter::PdfFormat) {
        replaceBackend(std::make_unique<QtPrinterBackend>(std::move(printer)));
        return;
    }
    // An empty folder means DocumentsFolder(). An empty file name names each job after its title.
    const QString folder = pdfFolder.isEmpty() ? DocumentsFolder() : pdfFolder;
    replaceBackend(std::make_unique<PdfFileBackend>(std::move(printer), folder, pdfFileName));
}

void TPrinter::UseRasterPages(const RasterPageSetup& setup)
{
    replaceBackend(std::make_unique<RasterPageBackend>(setup));
}

QPrinter* TPrinter::QtPrinter() const
{
    ensureBackend();
    return backend_->qtPrinter();
}

bool TPrinter::IsPdfFilePrinter() const
{
    // Only the PDF file backend reports a folder, so an empty one means any other backend.
    return !PdfFolder().isEmpty();
}

QString TPrinter::PdfFolder() const
{
    ensureBackend();
    return backend_->pdfFolder();
}

QString TPrinter::PdfNamedFile() const
{
    ensureBackend();
    return backend_->pdfFileName();
}

QString TPrinter::PdfFilePath() const
{
    ensureBackend();
    return backend_->outputFile();
}

const std::vector<QImage>& TPrinter::RasterPages() const
{
    // A static empty vector keeps the returned reference valid for backends without pages.
    static const std::vector<QImage> none;
    ensureBackend();
    const std::vector<QImage>* pages = backend_->pages();
    return pages ? *pages : none;
}

TPrinter& Printer()
{
    if (!globalPrinter) {
        globalPrinter = new TPrinter;
        qAddPostRoutine(DeleteGlobalPrinter);
    }
    return *globalPrinter;
}

} // namespace printer
