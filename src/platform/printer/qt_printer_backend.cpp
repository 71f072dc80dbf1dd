/*
 * Runs a print-queue job in three stages. beginDoc opens a spool file and paints it as PDF through
 * QPdfWriter, with the queue's resolution and page layout. newPage and endDoc flush the current
 * page first, and endDoc hands the finished file to lp through SubmitToQueue. The page device,
 * painter, writer and spool file are shared state, torn down in that order by endDoc, abort and
 * closeSpool.
 */
#include "platform/printer/qt_printer_backend.h"

#include <QCoreApplication>
#include <QDir>
#include <QPdfWriter>
#include <QPrinter>

#include "platform/printer/qt_printers.h"
#include "platform/printer/queue_submission.h"

namespace printer {

namespace {

PrinterError SpoolFailed()
{
    return PrinterError(QStringLiteral("Der Druckauftrag konnte nicht vollständig in den Ordner für temporäre "
                                       "Dateien \"%1\" geschrieben werden (ist er voll?). Es wurde nichts gedruckt.")
                            .arg(QDir::toNativeSeparators(QDir::tempPath())));
}

} // namespace

QtPrinterBackend::QtPrinterBackend(std::unique_ptr<QPrinter> printer) : printer_(std::move(printer)) {}

QtPrinterBackend::~QtPrinterBackend()
{
    // A job still open at destruction is dropped, never submitted.
    abort();
}

RasterPageSetup QtPrinterBackend::geometry() const
{
    return PrinterGeometry(*printer_);
}

// The writer goes before the file it writes into.
void QtPrinterBackend::closeSpool()
{
    spoolWriter_.reset();
    spoolFile_.reset();
}

void QtPrinterBackend::beginDoc(const QString& title)
{
    const QString cannotBegin = QStringLiteral("Der Druckauftrag konnte nicht begonnen werden.");
    if (!printer_->isValid())
        throw PrinterError(QStringLiteral("Der gewählte Drucker ist nicht verfügbar."));
    printer_->setDocName(title);
    title_ = title;
    spoolFile_ = std::make_unique<SpoolFile>();
    if (!spoolFile_->create()) {
        spoolFile_.reset();
        throw PrinterError(cannotBegin);
    }
    spoolWriter_ = std::make_unique<QPdfWriter>(spoolFile_.get());
    // The writer paints in the queue's device pixels, so the geometry the page device gets from
    // printer_ matches what it draws.
    spoolWriter_->setResolution(printer_->resolution());
    QPageLayout layout = printer_->pageLayout();
    // fullPage decides whether the paintable area takes in the margins, as it does on the
    // QPrinter.
    layout.setMode(printer_->fullPage() ? QPageLayout::FullPageMode : QPageLayout::StandardMode);
    spoolWriter_->setPageLayout(layout);
    spoolWriter_->setTitle(title);
    spoolWriter_->setCreator(QCoreApplication::applicationName());
    // On failure the writer and spool file are released, so a later beginDoc starts from nothing.
    if (!painter_.begin(spoolWriter_.get())) {
        closeSpool();
        throw PrinterError(cannotBegin);
    }
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Pictures are not smoothed and are asked to stay lossless in the PDF.
    painter_.setRenderHint(QPainter::LosslessImageRendering, true);
    // Built only after painter_.begin, since its constructor sets the clip on the active painter.
    page_.emplace(painter_, geometry());
}

// A spool file that has already lost a write ends the job here; its abort removes the file.
void QtPrinterBackend::newPage()
{
    // Pending pixels reach the writer before the spool file is checked and the writer moves on.
    page_->flushPixels();
    if (!spoolFile_->intact())
        throw SpoolFailed();
    if (!spoolWriter_->newPage())
        throw PrinterError(QStringLiteral("Die neue Seite konnte nicht begonnen werden."));
    page_->clipToPage();
}

void QtPrinterBackend::endDoc()
{
    page_->flushPixels();
    // The page device refers to painter_, so it goes before the painter ends.
    page_.reset();
    const bool ended = painter_.end();
    // Both steps run before either is checked, so the painter is ended and the file finished even
    // when one fails; a lost write is reported ahead of a failed end.
    const bool intact = spoolFile_->finish();
    if (!ended || !intact) {
        closeSpool();
        if (!intact)
            throw SpoolFailed();
        throw PrinterError(QStringLiteral("Der Druckauftrag konnte nicht abgeschlossen werden."));
    }
    try {
        SubmitToQueue(*printer_, title_, spoolFile_->fileName());
    } catch (...) {
        closeSpool();
        throw;
    }
    // closeSpool runs on success and on every failure path, so writer and file never outlive the
    // job.
    closeSpool();
}

void QtPrinterBackend::abort()
{
    // Outside a job there is nothing to drop; this makes the destructor's call do nothing after
    // endDoc or a failed beginDoc.
    if (!painter_.isActive())
        return;
    // The page's pending pixels are dropped, not flushed, before the page device goes.
    page_->dropPixels();
    page_.reset();
    painter_.end();
    closeSpool();
}

} // namespace printer
