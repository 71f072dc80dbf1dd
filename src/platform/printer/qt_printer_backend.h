#pragma once
// The print-system backend: a CUPS queue or a PDF file through QPrinter. A queue's job is drawn
// into a spool file (PDF) with the queue's resolution and page layout and handed to the queue
// at the end, so that an aborted job never reaches the printer. Pictures go to the page
// at their own resolution without smoothing and losslessly; rectangles and text are vector
// drawing; single pixels and the pixels of lines are gathered into filled rectangles (see
// PixelBatch). The page is never rasterised here.
#include <QPainter>
#include <QTemporaryFile>
#include <memory>

#include "platform/printer/pixel_runs.h"
#include "platform/printer/printer_backend.h"

namespace printer {

class QtPrinterBackend : public PrinterBackend {
public:
    // pdfFolder: for the PDF file printer, the folder that receives "<title>.pdf"; empty for a
    // queue.
    QtPrinterBackend(std::unique_ptr<QPrinter> printer, const QString& pdfFolder);
    ~QtPrinterBackend() override;

    int caps(int index) const override;
    QSize size() const override;
    void drawImage(const QRect& dest, const QImage& source) override;
    void fillRect(const QRect& rect, gdi::COLORREF color) override;
    void setPixel(int x, int y, gdi::COLORREF color) override;
    // The colour last set at (x, y) by setPixel or a line when nothing else has been drawn
    // since; white otherwise, as the page itself cannot be read back; CLR_INVALID off the page.
    gdi::COLORREF pixel(int x, int y) const override;
    void line(int x1, int y1, int x2, int y2, const gdi::PenSpec& pen) override;
    void text(int x, int y, const QString& text, int fontHeight, gdi::COLORREF color) override;
    QSize textExtent(const QString& text, int fontHeight) const override;

    void beginDoc(const QString& title) override;
    void newPage() override;
    void endDoc() override;
    void abort() override;

    QPrinter* qtPrinter() const override { return printer_.get(); }
    QString outputFile() const override { return outputFile_; }
    QString pdfFolder() const { return pdfFolder_; }

private:
    bool drawing() const { return painter_.isActive(); }
    bool isQueue() const { return pdfFolder_.isEmpty(); }
    // The printer the job draws on: the spool printer of a queue's job, else the printer itself.
    QPrinter* target() const { return spoolPrinter_ ? spoolPrinter_.get() : printer_.get(); }
    void openSpool(const QString& title);
    void closeSpool();
    void flushPixels();

    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPrinter> spoolPrinter_;
    std::unique_ptr<QTemporaryFile> spoolFile_;
    QString pdfFolder_;
    QString outputFile_;
    QPainter painter_;
    PixelBatch pixels_;
};

} // namespace printer
