#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>

#include "platform/printer/printer.h"
#include "platform/printer/qt_printers.h"

namespace printer {

namespace {

SetupDialogResponder& Responder()
{
    static SetupDialogResponder responder;
    return responder;
}

// The printer the dialog starts from: a copy of the current one, since the dialog changes its
// printer even when it is cancelled; the default queue when the raster backend is in use. The
// dialog shows the PDF file printer by its file, "<title>.pdf" in the folder it writes to.
std::unique_ptr<QPrinter> StartingPrinter(TPrinter& current)
{
    const QPrinter* from = current.QtPrinter();
    const bool pdf = from ? current.IsPdfFilePrinter() : QPrinterInfo::defaultPrinter().isNull();
    std::unique_ptr<QPrinter> printer;
    if (pdf) {
        printer = PdfFilePrinter();
        const QString folder = current.IsPdfFilePrinter() ? current.PdfFolder() : DocumentsFolder();
        const QString title = current.Title.isEmpty() ? QStringLiteral("Murvello") : current.Title;
        printer->setOutputFileName(QDir(folder).filePath(title + QStringLiteral(".pdf")));
    } else {
        printer = QueuePrinter(from ? QPrinterInfo::printerInfo(from->printerName()) : QPrinterInfo::defaultPrinter());
    }
    if (from) {
        printer->setResolution(from->resolution());
        printer->setPageLayout(from->pageLayout());
    }
    return printer;
}

} // namespace

void SetPrinterSetupDialogResponder(SetupDialogResponder responder)
{
    Responder() = std::move(responder);
}

bool ExecutePrinterSetupDialog(QWidget* parent)
{
    TPrinter& current = Printer();
    if (current.Printing())
        throw PrinterError(QStringLiteral("Es wird bereits gedruckt."));
    std::unique_ptr<QPrinter> chosen = StartingPrinter(current);
    // Read before the dialog exists: making it already points its printer at a queue.
    const bool pdf = chosen->outputFormat() == QPrinter::PdfFormat;
    const QString startingQueue = chosen->printerName();
    QPrintDialog dialog(chosen.get(), parent);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setOption(QAbstractPrintDialog::PrintShowPageSize, true);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, false);
    dialog.setWindowModality(Qt::ApplicationModal);
    // The dialog fills its fields from the printer when it is shown, but picks a queue even for a
    // PDF printer: the PDF file printer is its last entry, "Print to File (PDF)".
    dialog.show();
    if (pdf)
        if (auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers")))
            printers->setCurrentIndex(printers->count() - 1);
    // Nothing is printed from here: the window and its button say that it takes the settings.
    dialog.setWindowTitle(QStringLiteral("Druckeinrichtung"));
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>())
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok))
            ok->setText(QStringLiteral("OK"));

    bool confirmed;
    if (Responder()) {
        confirmed = Responder()(&dialog);
        if (confirmed)
            dialog.accept();
        else
            dialog.reject();
    } else {
        confirmed = dialog.exec() == QDialog::Accepted;
    }
    if (!confirmed)
        return false;
    const bool toPdf = chosen->outputFormat() == QPrinter::PdfFormat;
    if (!toPdf && chosen->printerName().isEmpty())
        return false;
    // Another printer prints at its own resolution.
    if (toPdf && !pdf)
        chosen->setResolution(kPdfFileResolution);
    if (!toPdf && (pdf || chosen->printerName() != startingQueue))
        chosen->setResolution(QueueResolution(chosen->printerName()));
    current.UseQtPrinter(std::move(chosen));
    return true;
}

} // namespace printer
