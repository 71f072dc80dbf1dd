#pragma once
// The raster page backend: each page of a job is a 24-bit raster device of the layer at the
// printable page's size, white when it starts; finished pages are kept as pictures (for tests,
// which compare them with what the print system receives).
#include <memory>

#include "platform/printer/printer_backend.h"

namespace printer {

class RasterPageBackend : public PrinterBackend {
public:
    explicit RasterPageBackend(const RasterPageSetup& setup) : setup_(setup) {}
    ~RasterPageBackend() override;

    RasterPageSetup geometry() const override { return setup_; }
    gdi::Device* page() override { return page_.get(); }

    void beginDoc(const QString& title) override;
    void newPage() override;
    void endDoc() override;
    void abort() override;

    const std::vector<QImage>* pages() const override { return &pages_; }

private:
    void startPage();
    void finishPage();

    RasterPageSetup setup_;
    std::shared_ptr<gdi::Device> page_;
    gdi::HDC pageDc_ = 0;
    std::vector<QImage> pages_;
};

} // namespace printer
