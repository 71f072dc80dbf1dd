#pragma once
// The device behind the printer's one device context: it hands every call on to the backend
// chosen at the moment, so the handle stays valid when the user picks another printer.
#include "platform/printer/printer_backend.h"

namespace printer {

class PrinterDevice : public gdi::Device {
public:
    void setBackend(PrinterBackend* backend) { backend_ = backend; }

    int caps(int index) const override { return backend_ ? backend_->caps(index) : 0; }
    QSize size() const override { return backend_ ? backend_->size() : QSize(); }
    void drawImage(const QRect& dest, const QImage& source) override;
    void drawDib(const QRect& dest, const gdi::DibView& dib, const QRect& source) override;
    void fillRect(const QRect& rect, gdi::COLORREF color) override;
    void setPixel(int x, int y, gdi::COLORREF color) override;
    gdi::COLORREF pixel(int x, int y) const override;
    void line(int x1, int y1, int x2, int y2, const gdi::PenSpec& pen) override;
    void text(int x, int y, const QString& text, int fontHeight, gdi::COLORREF color) override;
    QSize textExtent(const QString& text, int fontHeight) const override;

private:
    PrinterBackend* backend_ = nullptr;
};

} // namespace printer
