#pragma once
// What a printer backend does beneath the printer object: it is the printer's device (device
// capabilities and drawing of the current page) and runs the job's pages. The printer object
// checks the job state; a backend only does the work and throws PrinterError when it fails.
#include <QImage>
#include <QString>
#include <vector>

#include "platform/gdi/device.h"

class QPrinter;

namespace printer {

class PrinterBackend : public gdi::Device {
public:
    virtual void beginDoc(const QString& title) = 0;
    virtual void newPage() = 0;
    // Ends the job; the job is over even when this throws.
    virtual void endDoc() = 0;
    virtual void abort() = 0;

    virtual QPrinter* qtPrinter() const { return nullptr; }
    virtual QString outputFile() const { return {}; }
    virtual const std::vector<QImage>* pages() const { return nullptr; }
};

} // namespace printer
