#pragma once
// The raster page backend: each page of a job is a 24-bit raster device of the layer at the
// printable page's size, white when it starts; finished pages are kept as pictures (for tests,
// which compare them with what the print system receives).
#include <memory>

#include "platform/printer/printer.h"
#include "platform/printer/printer_backend.h"

namespace printer {

class RasterPageBackend : public PrinterBackend {
public:
    explicit RasterPageBackend(const RasterPageSetup& setup);
    ~RasterPageBackend() override;

    int caps(int index) const override;
    QSize size() const override;
    void drawImage(const QRect& dest, const QImage& source) override;
    void drawDib(const QRect& dest, const gdi::DibView& dib, const QRect& source) override;
    void fillRect(const QRect& rect, gdi::COLORREF color) override;
    void setPixel(int x, int y, gdi::COLORREF color) override;
    gdi::COLORREF pixel(int x, int y) const override;
    void line(int x1, int y1, int x2, int y2, const gdi::PenSpec& pen) override;
    void text(int x, int y, const QString& text, int fontHeight, gdi::COLORREF color) override;
    QSize textExtent(const QString& text, int fontHeight) const override;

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
    // Measures text between jobs, when no page exists.
    std::shared_ptr<gdi::Device> measure_;
    gdi::HDC pageDc_ = 0;
    std::vector<QImage> pages_;
};

} // namespace printer
