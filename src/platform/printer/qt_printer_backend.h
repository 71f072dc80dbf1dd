#pragma once
// The print-queue backend: a CUPS queue through QPrinter. A job is drawn into a spool file (PDF)
// with the queue's resolution and page layout and handed to the queue at the end, so that an
// aborted job never reaches the printer, nor a spool file that lost a write. Pages are drawn by
// QtPageDevice.
#include <QPainter>
#include <memory>
#include <optional>

#include "platform/printer/printer_backend.h"
#include "platform/printer/qt_page_device.h"
#include "platform/printer/spool_file.h"

class QPdfWriter;

namespace printer {

class QtPrinterBackend : public PrinterBackend {
public:
    explicit QtPrinterBackend(std::unique_ptr<QPrinter> printer);
    ~QtPrinterBackend() override;

    RasterPageSetup geometry() const override;
    gdi::Device* page() override { return page_ ? &*page_ : nullptr; }

    void beginDoc(const QString& title) override;
    void newPage() override;
    void endDoc() override;
    void abort() override;

    QPrinter* qtPrinter() const override { return printer_.get(); }

private:
    void closeSpool();

    std::unique_ptr<QPrinter> printer_;
    QString title_;
    std::unique_ptr<SpoolFile> spoolFile_;
    std::unique_ptr<QPdfWriter> spoolWriter_;
    QPainter painter_;
    std::optional<QtPageDevice> page_;
};

} // namespace printer
