#include "platform/printer/qt_printer_backend.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QPrinter>
#include <algorithm>

#include "platform/gdi/line_walk.h"
#include "platform/gdi/text_font.h"
#include "platform/printer/image_placement.h"
#include "platform/printer/pdf_file_name.h"
#include "platform/printer/printer.h"
#include "platform/printer/queue_submission.h"

namespace printer {

namespace {

// More pixels than this since the last other drawing are sent at once (the guide lines of a
// sheet stay well below it), so the batch never holds a large part of a page.
constexpr std::size_t kPixelBatchLimit = 1 << 18;

// Print renderers paint every device pixel that a shape touches at all (PostScript's rule), and
// the page description's decimal coordinates are not exact: a rectangle ending on a pixel border
// would paint the next row too. Drawn a sixty-fourth of a pixel smaller on each side, it covers
// exactly its pixels under that rule and under pixel-centre sampling alike.
QRectF OnDevicePixels(const QRect& rect)
{
    constexpr qreal kInset = 1.0 / 64;
    return QRectF(rect).adjusted(kInset, kInset, -kInset, -kInset);
}

QColor ToQColor(gdi::COLORREF color)
{
    return QColor(gdi::GetRValue(color), gdi::GetGValue(color), gdi::GetBValue(color));
}

} // namespace

QtPrinterBackend::QtPrinterBackend(std::unique_ptr<QPrinter> printer, const QString& pdfFolder)
    : printer_(std::move(printer)), pdfFolder_(pdfFolder)
{
}

QtPrinterBackend::~QtPrinterBackend()
{
    abort();
}

int QtPrinterBackend::caps(int index) const
{
    const QRectF paper = printer_->paperRect(QPrinter::DevicePixel);
    const QRectF page = printer_->pageRect(QPrinter::DevicePixel);
    switch (index) {
    case gdi::BITSPIXEL:
        return 24;
    case gdi::PLANES:
        return 1;
    case gdi::RASTERCAPS:
        return gdi::RC_STRETCHDIB | gdi::RC_DIBTODEV | gdi::RC_BITBLT | gdi::RC_STRETCHBLT;
    case gdi::LOGPIXELSX:
    case gdi::LOGPIXELSY:
        return printer_->resolution();
    case gdi::PHYSICALWIDTH:
        return qRound(paper.width());
    case gdi::PHYSICALHEIGHT:
        return qRound(paper.height());
    case gdi::PHYSICALOFFSETX:
        return qRound(page.left() - paper.left());
    case gdi::PHYSICALOFFSETY:
        return qRound(page.top() - paper.top());
    case gdi::HORZRES:
        return printer_->width();
    case gdi::VERTRES:
        return printer_->height();
    default:
        return 0;
    }
}

QSize QtPrinterBackend::size() const
{
    return QSize(printer_->width(), printer_->height());
}

void QtPrinterBackend::flushPixels()
{
    if (pixels_.empty())
        return;
    for (const ColouredRect& r : pixels_.takeRects())
        painter_.fillRect(OnDevicePixels(r.rect), ToQColor(r.color));
}

void QtPrinterBackend::drawImage(const QRect& dest, const QImage& source)
{
    if (!drawing())
        return;
    flushPixels();
    const PlacedImage placed = PlaceImage(dest, source, QRect(QPoint(0, 0), size()));
    if (!placed.image.isNull())
        painter_.drawImage(OnDevicePixels(placed.device), placed.image);
}

void QtPrinterBackend::fillRect(const QRect& rect, gdi::COLORREF color)
{
    if (!drawing() || rect.isEmpty())
        return;
    flushPixels();
    painter_.fillRect(OnDevicePixels(rect), ToQColor(color));
}

void QtPrinterBackend::setPixel(int x, int y, gdi::COLORREF color)
{
    if (!drawing())
        return;
    pixels_.set(x, y, color);
    if (pixels_.size() > kPixelBatchLimit)
        flushPixels();
}

gdi::COLORREF QtPrinterBackend::pixel(int x, int y) const
{
    if (!QRect(QPoint(0, 0), size()).contains(x, y))
        return gdi::CLR_INVALID;
    gdi::COLORREF color = gdi::RGB(255, 255, 255);
    pixels_.lookup(x, y, &color);
    return color;
}

void QtPrinterBackend::line(int x1, int y1, int x2, int y2, const gdi::PenSpec& pen)
{
    if (!drawing())
        return;
    // The layer's own walk gives the same pixels as on a raster device; the batch turns them
    // into rectangles, one for a whole line along a row or a column.
    flushPixels();
    const int width = std::max(pen.width, 1);
    gdi::walkLine(x1, y1, x2, y2, [&](int x, int y, int step) {
        const gdi::COLORREF c = (pen.style == gdi::PS_DOT && (pen.phase + step) % 2 != 0) ? pen.gapColor : pen.color;
        for (int dy = 0; dy < width; ++dy)
            for (int dx = 0; dx < width; ++dx)
                pixels_.set(x + dx - width / 2, y + dy - width / 2, c);
    });
    flushPixels();
}

void QtPrinterBackend::text(int x, int y, const QString& text, int fontHeight, gdi::COLORREF color)
{
    if (!drawing() || text.isEmpty())
        return;
    flushPixels();
    const QFont font = gdi::fontForCellHeight(fontHeight);
    painter_.setFont(font);
    painter_.setPen(ToQColor(color));
    painter_.drawText(QPoint(x, y + QFontMetrics(font).ascent()), text);
}

QSize QtPrinterBackend::textExtent(const QString& text, int fontHeight) const
{
    return gdi::textExtentFor(text, fontHeight);
}

void QtPrinterBackend::openSpool(const QString& title)
{
    spoolFile_ = std::make_unique<QTemporaryFile>(QDir::temp().filePath(QStringLiteral("murvello-XXXXXX.pdf")));
    if (!spoolFile_->open()) {
        spoolFile_.reset();
        throw PrinterError(QStringLiteral("Der Druckauftrag konnte nicht begonnen werden."));
    }
    spoolFile_->close();
    spoolPrinter_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    spoolPrinter_->setOutputFormat(QPrinter::PdfFormat);
    spoolPrinter_->setResolution(printer_->resolution());
    spoolPrinter_->setPageLayout(printer_->pageLayout());
    spoolPrinter_->setFullPage(printer_->fullPage());
    spoolPrinter_->setDocName(title);
    spoolPrinter_->setCreator(QCoreApplication::applicationName());
    spoolPrinter_->setOutputFileName(spoolFile_->fileName());
}

void QtPrinterBackend::closeSpool()
{
    spoolPrinter_.reset();
    spoolFile_.reset();
}

void QtPrinterBackend::beginDoc(const QString& title)
{
    if (!printer_->isValid())
        throw PrinterError(QStringLiteral("Der gewählte Drucker ist nicht verfügbar."));
    printer_->setDocName(title);
    if (isQueue()) {
        openSpool(title);
    } else {
        if (!QDir().mkpath(pdfFolder_))
            throw PrinterError(QStringLiteral("Der Ordner \"%1\" kann nicht angelegt werden.").arg(pdfFolder_));
        outputFile_ = PdfFileName(pdfFolder_, title);
        printer_->setCreator(QCoreApplication::applicationName());
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setOutputFileName(outputFile_);
    }
    if (!painter_.begin(target())) {
        closeSpool();
        if (!outputFile_.isEmpty())
            QFile::remove(outputFile_);
        throw PrinterError(QStringLiteral("Der Druckauftrag konnte nicht begonnen werden."));
    }
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter_.setRenderHint(QPainter::LosslessImageRendering, true);
}

void QtPrinterBackend::newPage()
{
    flushPixels();
    QCoreApplication::processEvents();
    if (!target()->newPage())
        throw PrinterError(QStringLiteral("Die neue Seite konnte nicht begonnen werden."));
}

void QtPrinterBackend::endDoc()
{
    flushPixels();
    const bool ended = painter_.end() && target()->printerState() != QPrinter::Error;
    QCoreApplication::processEvents();
    if (!ended) {
        closeSpool();
        throw PrinterError(QStringLiteral("Der Druckauftrag konnte nicht abgeschlossen werden."));
    }
    if (spoolPrinter_) {
        const QString spool = spoolFile_->fileName();
        const QString title = spoolPrinter_->docName();
        spoolPrinter_.reset();
        try {
            SubmitToQueue(*printer_, title, spool);
        } catch (...) {
            closeSpool();
            throw;
        }
        closeSpool();
    }
}

void QtPrinterBackend::abort()
{
    if (!painter_.isActive())
        return;
    pixels_.takeRects();
    painter_.end();
    closeSpool();
    if (!outputFile_.isEmpty())
        QFile::remove(outputFile_);
}

} // namespace printer
