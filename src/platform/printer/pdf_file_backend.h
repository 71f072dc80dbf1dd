#pragma once
// The PDF file printer: each job writes "<title>.pdf", or the file the user named, into a folder
// (a taken name is never written over: pdf_file_name.h), in a page description of our own
// (PdfPageDevice), which takes photographs at a JPEG quality of our choosing. The QPrinter
// stays: it holds the paper, margins and resolution that the set-up dialog edits. The file is
// written under a temporary name and renamed when the job ends well, so an aborted or failed job
// leaves nothing under the final name, neither a broken file nor half of one.
#include <memory>
#include <optional>

#include "platform/printer/pdf_document.h"
#include "platform/printer/pdf_output_file.h"
#include "platform/printer/pdf_page_device.h"
#include "platform/printer/printer_backend.h"

namespace printer {

class PdfFileBackend : public PrinterBackend {
public:
    // An empty file name: each job is named after its title.
    PdfFileBackend(std::unique_ptr<QPrinter> printer, const QString& folder, const QString& fileName);
    ~PdfFileBackend() override;

    RasterPageSetup geometry() const override;
    gdi::Device* page() override { return page_ ? &*page_ : nullptr; }

    void beginDoc(const QString& title) override;
    void newPage() override;
    void endDoc() override;
    void abort() override;

    QPrinter* qtPrinter() const override { return printer_.get(); }
    QString pdfFolder() const override { return folder_; }
    QString pdfFileName() const override { return fileName_; }
    QString outputFile() const override { return outputFile_; }

private:
    void close();

    std::unique_ptr<QPrinter> printer_;
    QString folder_;
    QString fileName_;
    QString outputFile_;
    QString title_;
    std::unique_ptr<PdfOutputFile> file_;
    std::optional<PdfDocument> document_;
    std::optional<PdfPageDevice> page_;
};

} // namespace printer
