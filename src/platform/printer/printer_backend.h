#pragma once
// What a printer backend does beneath the printer object: it knows the page's geometry, runs
// the job's pages and gives the device that draws the current page. The printer object checks
// the job state; a backend only does the work and throws PrinterError when it fails.
#include <QImage>
#include <QString>
#include <vector>

#include "platform/gdi/device.h"
#include "platform/printer/printer.h"

class QPrinter;

namespace printer {

class PrinterBackend {
public:
    virtual ~PrinterBackend() = default;

    virtual RasterPageSetup geometry() const = 0;
    // The device of the current page; null outside a job.
    virtual gdi::Device* page() = 0;

    virtual void beginDoc(const QString& title) = 0;
    virtual void newPage() = 0;
    // Ends the job; the job is over even when this throws.
    virtual void endDoc() = 0;
    virtual void abort() = 0;

    virtual QPrinter* qtPrinter() const { return nullptr; }
    virtual QString pdfFolder() const { return {}; }
    virtual QString pdfFileName() const { return {}; }
    virtual QString outputFile() const { return {}; }
    virtual const std::vector<QImage>* pages() const { return nullptr; }
};

} // namespace printer
