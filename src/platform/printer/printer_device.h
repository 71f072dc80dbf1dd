#pragma once
// The device behind the printer's one device context. Its capabilities are those of the chosen
// backend's page; drawing goes to the device of the current page and does nothing outside a
// job. The handle stays valid when the user picks another printer.
#include "platform/printer/printer_backend.h"

namespace printer {

class PrinterDevice : public gdi::Device {
public:
    void setBackend(PrinterBackend* backend) { backend_ = backend; }

    int caps(int index) const override;
    QSize size() const override;
    void drawImage(const QRect& dest, const QImage& source) override;
    void drawDib(const QRect& dest, const gdi::DibView& dib, const QRect& source) override;
    void fillRect(const QRect& rect, gdi::COLORREF color) override;
    void setPixel(int x, int y, gdi::COLORREF color) override;
    gdi::COLORREF pixel(int x, int y) const override;
    void line(int x1, int y1, int x2, int y2, const gdi::PenSpec& pen) override;
    void text(int x, int y, const QString& text, int fontHeight, gdi::COLORREF color) override;
    // The layer's text measure, the same on every page and outside a job.
    QSize textExtent(const QString& text, int fontHeight) const override;

private:
    gdi::Device* page() const { return backend_ ? backend_->page() : nullptr; }

    PrinterBackend* backend_ = nullptr;
};

} // namespace printer
