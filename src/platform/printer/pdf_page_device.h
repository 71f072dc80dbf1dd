#pragma once
// The page of the PDF file printer: PageDevice writing a page description of our own. The
// device's pixels are the page's user space (one unit a device pixel, y down, the origin at the
// printable area's top-left corner), and everything is clipped to the printable area. Pictures
// go in as image XObjects (see pdf_image.h), rectangles as filled paths, text as the outlines of
// its glyphs, each glyph an XObject of its own that every page of the job shares.
#include <QByteArray>
#include <QHash>
#include <QSizeF>
#include <optional>
#include <set>

#include "platform/printer/page_device.h"
#include "platform/printer/pdf_document.h"
#include "platform/printer/pdf_image_queue.h"

namespace printer {

class PdfPageDevice : public PageDevice {
public:
    // `paper` is the size of the sheet in points (the page's media box).
    PdfPageDevice(PdfDocument& document, const RasterPageSetup& geometry, const QSizeF& paper);

    // Writes the page drawn so far into the document and starts an empty one.
    void finishPage();
    // Writes the last page and waits for the job's pictures to be written.
    void finishJob();

protected:
    void paintRect(const QRectF& rect, gdi::COLORREF color) override;
    void paintImage(const QRectF& device, const QRect& visible, const QImage& image, bool photo) override;
    bool compressesPhotos() const override { return true; }
    void paintText(int x, int y, const QString& text, int fontHeight, gdi::COLORREF color) override;

private:
    void startPage();
    void setFill(gdi::COLORREF color);
    // Draws XObject `id` with the given matrix, inside `clip` when one is given, and names it in
    // the page's resources.
    void drawXObject(int id, const QByteArray& matrix, const QByteArray& clip = QByteArray());

    void writePage();

    PdfDocument& document_;
    PdfImageQueue images_;
    QSizeF paper_;
    QByteArray content_;
    std::set<int> xobjects_;
    std::optional<gdi::COLORREF> fill_;
    QHash<QByteArray, int> glyphForms_; // outline key -> XObject; 0 for a glyph without ink
};

} // namespace printer
