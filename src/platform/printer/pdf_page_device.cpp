/*
 * Builds each page's content stream as text: startPage opens a saved graphics state with a matrix
 * from device pixels to points and a clip to the printable area, drawing appends operators, and
 * writePage closes the state, compresses the stream and adds the page with every XObject it used
 * as a resource. Pictures get their object numbers from the image queue at once and are written
 * later. Glyph outlines become Form XObjects on first use, cached by key across pages. The fill
 * colour is tracked per page, so a repeated colour adds no operator.
 */
#include "platform/printer/pdf_page_device.h"

#include "platform/printer/pdf_syntax.h"
#include "platform/printer/text_glyphs.h"

namespace printer {

namespace {

QByteArray Matrix(double a, double d, double e, double f)
{
    return PdfNumber(a) + " 0 0 " + PdfNumber(d) + ' ' + PdfNumber(e) + ' ' + PdfNumber(f);
}

QByteArray Rectangle(const QRectF& r)
{
    return PdfNumber(r.x()) + ' ' + PdfNumber(r.y()) + ' ' + PdfNumber(r.width()) + ' ' + PdfNumber(r.height()) + " re\n";
}

} // namespace

PdfPageDevice::PdfPageDevice(PdfDocument& document, const RasterPageSetup& geometry, const QSizeF& paper)
    : PageDevice(geometry), document_(document), images_(document), paper_(paper)
{
    startPage();
}

void PdfPageDevice::startPage()
{
    // From PDF's points (y up, origin at the paper's bottom-left) to device pixels.
    const RasterPageSetup& g = geometry();
    // At 300 dpi a device pixel is 0.24 points. The y scale is negated and the origin moved to the
    // paper's top less offsetY, so device y grows downward: on paper 842 points high with offsetY
    // 0, device pixel (0, 0) lands at (0, 842).
    const double sx = 72.0 / g.dpiX;
    const double sy = 72.0 / g.dpiY;
    content_ = "q\n" + Matrix(sx, -sy, g.offsetX * sx, paper_.height() - g.offsetY * sy) + " cm\n"
               + Rectangle(pageRect()) + "W n\n";
    xobjects_.clear();
    // Each page's stream starts in the default graphics state, so the colour of the page before
    // must be set again.
    fill_.reset();
}

void PdfPageDevice::finishPage()
{
    writePage();
    startPage();
}

void PdfPageDevice::finishJob()
{
    writePage();
    images_.writeAll();
}

void PdfPageDevice::writePage()
{
    flushPixels();
    content_ += "Q\n";
    const int contents = document_.addStream(" /Filter /FlateDecode", FlateCompress(content_));
    QByteArray names;
    for (const int id : xobjects_)
        names += "/X" + QByteArray::number(id) + ' ' + QByteArray::number(id) + " 0 R ";
    document_.addPage("/MediaBox [0 0 " + PdfNumber(paper_.width()) + ' ' + PdfNumber(paper_.height())
                      + "] /Resources <</XObject <<" + names.trimmed() + ">>>> /Contents "
                      + QByteArray::number(contents) + " 0 R");
}

void PdfPageDevice::setFill(gdi::COLORREF color)
{
    if (fill_ == color)
        return;
    fill_ = color;
    content_ += PdfFillColour(color);
}

void PdfPageDevice::drawXObject(int id, const QByteArray& matrix, const QByteArray& clip)
{
    xobjects_.insert(id);
    content_ += "q " + clip + matrix + " cm /X" + QByteArray::number(id) + " Do Q\n";
}

void PdfPageDevice::paintRect(const QRectF& rect, gdi::COLORREF color)
{
    setFill(color);
    content_ += Rectangle(rect) + "f\n";
}

void PdfPageDevice::paintImage(const QRectF& device, const QRect& visible, const QImage& image, bool photo)
{
    // No clip is written when the whole picture lies in its visible part.
    const QByteArray clip = QRectF(visible).contains(device) ? QByteArray() : Rectangle(OnDevicePixels(visible)) + "W n ";
    // An image fills the unit square with its first row at the top: y runs up there.
    const int id = images_.add(image, photo);
    drawXObject(id, Matrix(device.width(), -device.height(), device.left(), device.bottom()), clip);
}

void PdfPageDevice::paintText(int x, int y, const QString& text, int fontHeight, gdi::COLORREF color)
{
    setFill(color);
    for (const PlacedGlyph& glyph : TextGlyphs(text, fontHeight)) {
        auto form = glyphForms_.constFind(glyph.key);
        if (form == glyphForms_.constEnd()) {
            const QPainterPath outline = glyph.outline();
            int id = 0;
            if (!outline.isEmpty()) {
                const QRectF box = outline.boundingRect();
                id = document_.addStream(" /Type /XObject /Subtype /Form /BBox [" + PdfNumber(box.left()) + ' '
                                             + PdfNumber(box.top()) + ' ' + PdfNumber(box.right()) + ' '
                                             + PdfNumber(box.bottom()) + "] /Resources <<>> /Filter /FlateDecode",
                                         FlateCompress(PdfPathOperators(outline) + "f\n"));
            }
            form = glyphForms_.insert(glyph.key, id);
        }
        // A glyph without ink is cached as 0, so its outline is built once and it is never drawn.
        if (*form != 0)
            drawXObject(*form, Matrix(1, 1, x + glyph.origin.x(), y + glyph.origin.y()));
    }
}

} // namespace printer
