#include "platform/printer/qt_printer_backend.h"

#include <QCoreApplication>
#include <QDir>
#include <QPrinter>

#include "platform/printer/qt_printers.h"
#include "platform/printer/queue_submission.h"

namespace printer {

QtPrinterBackend::QtPrinterBackend(std::unique_ptr<QPrinter> printer) : printer_(std::move(printer)) {}

QtPrinterBackend::~QtPrinterBackend()
{
    abort();
}

RasterPageSetup QtPrinterBackend::geometry() const
{
    return PrinterGeometry(*printer_);
}

void QtPrinterBackend::closeSpool()
{
    spoolPrinter_.reset();
    spoolFile_.reset();
}

void QtPrinterBackend::beginDoc(const QString& title)
{
    const QString cannotBegin = QStringLiteral("Der Druckauftrag konnte nicht begonnen werden.");
    if (!printer_->isValid())
        throw PrinterError(QStringLiteral("Der gewählte Drucker ist nicht verfügbar."));
    printer_->setDocName(title);
    spoolFile_ = std::make_unique<QTemporaryFile>(QDir::temp().filePath(QStringLiteral("murvello-XXXXXX.pdf")));
    if (!spoolFile_->open()) {
        spoolFile_.reset();
        throw PrinterError(cannotBegin);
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
    if (!painter_.begin(spoolPrinter_.get())) {
        closeSpool();
        throw PrinterError(cannotBegin);
    }
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter_.setRenderHint(QPainter::LosslessImageRendering, true);
    page_.emplace(painter_, geometry());
}

void QtPrinterBackend::newPage()
{
    page_->flushPixels();
    if (!spoolPrinter_->newPage())
        throw PrinterError(QStringLiteral("Die neue Seite konnte nicht begonnen werden."));
    page_->clipToPage();
}

void QtPrinterBackend::endDoc()
{
    page_->flushPixels();
    page_.reset();
    const bool ended = painter_.end() && spoolPrinter_->printerState() != QPrinter::Error;
    if (!ended) {
        closeSpool();
        throw PrinterError(QStringLiteral("Der Druckauftrag konnte nicht abgeschlossen werden."));
    }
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

void QtPrinterBackend::abort()
{
    if (!painter_.isActive())
        return;
    page_->dropPixels();
    page_.reset();
    painter_.end();
    closeSpool();
}

} // namespace printer
