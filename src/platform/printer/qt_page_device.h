#pragma once
// The page of a print queue's job: PageDevice painting into a QPainter on the QPrinter that
// spools the job. Pictures stay exact here, photographs too: print filters may convert the
// colours of compressed pictures.
#include <QPainter>

#include "platform/printer/page_device.h"

namespace printer {

class QtPageDevice : public PageDevice {
public:
    // The painter is active on the page; the geometry is the printer's.
    QtPageDevice(QPainter& painter, const RasterPageSetup& geometry);

    // Nothing drawn leaves the printable page, as on the raster pages: the unprintable margins
    // stay blank. Set again for each new page.
    void clipToPage();

protected:
    void paintRect(const QRectF& rect, gdi::COLORREF color) override;
    void paintImage(const QRectF& device, const QRect& visible, const QImage& image, bool photo) override;
    void paintText(int x, int y, const QString& text, int fontHeight, gdi::COLORREF color) override;

private:
    QPainter& painter_;
};

} // namespace printer
