#pragma once
// The print-system backend: a CUPS queue or a PDF file through QPrinter. A queue's job is drawn
// into a spool file (PDF) with the queue's resolution and page layout and handed to the queue at
// the end, so that an aborted job never reaches the printer. Pages are drawn by QtPageDevice.
#include <QPainter>
#include <QTemporaryFile>
#include <memory>
#include <optional>

#include "platform/printer/printer_backend.h"
#include "platform/printer/qt_page_device.h"

namespace printer {

class QtPrinterBackend : public PrinterBackend {
public:
    // pdfFolder: for the PDF file printer, the folder that receives "<title>.pdf"; empty for a
    // queue.
    QtPrinterBackend(std::unique_ptr<QPrinter> printer, const QString& pdfFolder);
    ~QtPrinterBackend() override;

    RasterPageSetup geometry() const override;
    gdi::Device* page() override { return page_ ? &*page_ : nullptr; }

    void beginDoc(const QString& title) override;
    void newPage() override;
    void endDoc() override;
    void abort() override;

    QPrinter* qtPrinter() const override { return printer_.get(); }
    QString pdfFolder() const override { return pdfFolder_; }
    QString outputFile() const override { return outputFile_; }

private:
    bool isQueue() const { return pdfFolder_.isEmpty(); }
    // The printer the job draws on: the spool printer of a queue's job, else the printer itself.
    QPrinter* target() const { return spoolPrinter_ ? spoolPrinter_.get() : printer_.get(); }
    void openSpool(const QString& title);
    void closeSpool();

    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPrinter> spoolPrinter_;
    std::unique_ptr<QTemporaryFile> spoolFile_;
    QString pdfFolder_;
    QString outputFile_;
    QPainter painter_;
    std::optional<QtPageDevice> page_;
};

} // namespace printer
