#include "platform/printer/qt_printer_backend.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPrinter>

#include "platform/printer/pdf_file_name.h"
#include "platform/printer/queue_submission.h"

namespace printer {

QtPrinterBackend::QtPrinterBackend(std::unique_ptr<QPrinter> printer, const QString& pdfFolder)
    : printer_(std::move(printer)), pdfFolder_(pdfFolder)
{
}

QtPrinterBackend::~QtPrinterBackend()
{
    abort();
}

RasterPageSetup QtPrinterBackend::geometry() const
{
    const QRectF paper = printer_->paperRect(QPrinter::DevicePixel);
    const QRectF page = printer_->pageRect(QPrinter::DevicePixel);
    RasterPageSetup g;
    g.physicalWidth = qRound(paper.width());
    g.physicalHeight = qRound(paper.height());
    g.offsetX = qRound(page.left() - paper.left());
    g.offsetY = qRound(page.top() - paper.top());
    g.pageWidth = printer_->width();
    g.pageHeight = printer_->height();
    g.dpiX = printer_->resolution();
    g.dpiY = printer_->resolution();
    return g;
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
    // A PDF file kept on disk takes photographs compressed as photographs; a queue's job stays
    // exact, since print filters may convert the colours of compressed pictures.
    page_.emplace(painter_, geometry(), !isQueue());
}

void QtPrinterBackend::newPage()
{
    page_->flushPixels();
    if (!target()->newPage())
        throw PrinterError(QStringLiteral("Die neue Seite konnte nicht begonnen werden."));
    page_->clipToPage();
}

void QtPrinterBackend::endDoc()
{
    page_->flushPixels();
    page_.reset();
    const bool ended = painter_.end() && target()->printerState() != QPrinter::Error;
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
    page_->dropPixels();
    page_.reset();
    painter_.end();
    closeSpool();
    if (!outputFile_.isEmpty())
        QFile::remove(outputFile_);
}

} // namespace printer
