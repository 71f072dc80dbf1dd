#pragma once
// The printer object the print jobs use: one current printer with a job title, the printable
// page size, a job of pages and a canvas over the printer's device context. Three backends sit
// behind it: a CUPS queue (through QPrinter), the PDF file printer (a writer of our own over a
// QPrinter's page set-up) and raster pages kept in memory (for tests). Errors are thrown as
// PrinterError with a German message; a file that could not be written adds why.
#include <QImage>
#include <QString>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/files/write_failure.h"
#include "platform/gdi/canvas.h"
#include "platform/gdi/gdi_types.h"
#include "platform/rtl/scoped_setting.h"

class QPrinter;
class QWidget;

namespace printer {

class PrinterError : public std::runtime_error {
public:
    // `fileFailure`: why the job's file (or its folder), which the message names, could not be
    // written; the window that shows the message puts it in words.
    explicit PrinterError(const QString& message, files::WriteResult fileFailure = {});
    QString message() const { return message_; }
    files::WriteResult fileFailure() const { return fileFailure_; }

private:
    QString message_;
    files::WriteResult fileFailure_;
};

// The geometry of a raster page printer, in device pixels and dots per inch. The printable area
// lies offsetX, offsetY from the paper's top-left corner.
struct RasterPageSetup {
    int physicalWidth = 2480;
    int physicalHeight = 3508;
    int offsetX = 0;
    int offsetY = 0;
    int pageWidth = 2480;
    int pageHeight = 3508;
    int dpiX = 300;
    int dpiY = 300;
};

class PrinterBackend;
class PrinterDevice;

class TPrinter {
public:
    TPrinter();
    ~TPrinter();
    TPrinter(const TPrinter&) = delete;
    TPrinter& operator=(const TPrinter&) = delete;

    QString Title;

    // The printable area in device pixels.
    int PageWidth() const;
    int PageHeight() const;
    // False when the printable area has no width or no height, as on a queue whose printer
    // description gives the paper an empty or inverted printable area: a job there would come
    // out as blank sheets.
    bool HasPrintableArea() const;
    // The printer as the user chose it: the queue's name, or the PDF file printer.
    QString Name() const;

    // Opens the job and its first page.
    void BeginDoc();
    // Ends the page and starts the next.
    void NewPage();
    // Ends the last page and the job.
    void EndDoc();
    // Ends the job and discards what has not been sent; does nothing without a job.
    void Abort();
    bool Printing() const;

    // The canvas over the printer's device context. Outside a job it reads the device's
    // capabilities and draws nothing.
    gdi::Canvas& Canvas();
    // The printer's device context: GetDeviceCaps works on it at all times.
    gdi::HDC Handle() const;

    // Choosing the backend. The first use of the printer picks the desktop's default queue, or
    // the PDF file printer when the desktop has none.
    void UseDefaultPrinter();
    // A named CUPS queue; PrinterError when no such queue exists.
    void UseQueue(const QString& queueName);
    // A PDF file printer (A4 at 300 dots per inch unless the QPrinter is changed): each job
    // writes "<Title>.pdf" into outputFolder, created when missing; an empty folder means the
    // user's documents folder. With a file name (no folder in it) every job writes that file in
    // the folder instead, ".pdf" added when the name does not end in it. Neither name is written
    // over: a job takes the next free numbered name beside it.
    void UsePdfFile(const QString& outputFolder = QString(), const QString& fileName = QString());
    // A printer set up elsewhere (the set-up dialog): a PDF file printer when its output format
    // is PDF, writing into pdfFolder as UsePdfFile does, else the queue it names.
    void UseQtPrinter(std::unique_ptr<QPrinter> printer, const QString& pdfFolder = QString(),
                      const QString& pdfFileName = QString());
    // Raster pages in memory; every finished page is kept and can be read with RasterPages().
    void UseRasterPages(const RasterPageSetup& setup);

    // The QPrinter of the print-system backends (the set-up dialog edits it); null for raster
    // pages.
    QPrinter* QtPrinter() const;
    bool IsPdfFilePrinter() const;
    // The folder the PDF file printer writes into; empty for the other printers.
    QString PdfFolder() const;
    // The file name the user gave every job of the PDF file printer, with its extension; empty
    // when each job is named after its title, and for the other printers.
    QString PdfNamedFile() const;
    // The file the last (or current) job of the PDF file printer writes.
    QString PdfFilePath() const;
    // The printable area of each finished page of the raster backend, in page order.
    const std::vector<QImage>& RasterPages() const;

private:
    void ensureBackend() const;
    void replaceBackend(std::unique_ptr<PrinterBackend> backend);

    std::unique_ptr<PrinterBackend> backend_;
    std::shared_ptr<PrinterDevice> device_;
    mutable gdi::HDC dc_ = 0;
    gdi::Canvas canvas_;
    bool printing_ = false;
};

// The program's one printer; it lives until the application object ends.
TPrinter& Printer();

// The print system's printer and page set-up dialog (German through Qt's translations), modal,
// over the current printer: choose a queue or the PDF file printer and the paper. Returns true
// when the user confirmed; cancelling leaves the printer as it was.
bool ExecutePrinterSetupDialog(QWidget* parent);

// Tests answer the set-up dialog: the responder gets the dialog, already filled with the current
// printer, may change its settings and returns whether it is confirmed (pass nullptr to remove).
using SetupDialogResponder = std::function<bool(QWidget* dialog)>;
void SetPrinterSetupDialogResponder(SetupDialogResponder responder);
using SetupDialogResponderScope = rtl::ScopedSetting<SetPrinterSetupDialogResponder>;

} // namespace printer
