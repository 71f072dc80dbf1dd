#include <QChildEvent>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPageLayout>
#include <QPointer>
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
// dialog shows the PDF file printer by its file: the one the user named, else "<title>.pdf" in
// the folder it writes to.
std::unique_ptr<QPrinter> StartingPrinter(TPrinter& current)
{
    const QPrinter* from = current.QtPrinter();
    const bool pdf = from ? current.IsPdfFilePrinter() : QPrinterInfo::defaultPrinter().isNull();
    std::unique_ptr<QPrinter> printer;
    if (pdf) {
        printer = PdfFilePrinter();
        const QString folder = current.IsPdfFilePrinter() ? current.PdfFolder() : DocumentsFolder();
        const QString title = current.Title.isEmpty() ? QStringLiteral("Murvello") : current.Title;
        const QString named = current.IsPdfFilePrinter() ? current.PdfNamedFile() : QString();
        printer->setOutputFileName(QDir(folder).filePath(named.isEmpty() ? title + QStringLiteral(".pdf") : named));
    } else {
        printer = QueuePrinter(from ? QPrinterInfo::printerInfo(from->printerName()) : QPrinterInfo::defaultPrinter());
    }
    if (from) {
        printer->setResolution(from->resolution());
        printer->setPageLayout(from->pageLayout());
    }
    return printer;
}

// The printer list ends with the PDF file printer, "Print to File (PDF)".
QComboBox* PrinterList(QPrintDialog& dialog)
{
    return dialog.findChild<QComboBox*>(QStringLiteral("printers"));
}

bool PdfEntryChosen(QPrintDialog& dialog)
{
    const QComboBox* printers = PrinterList(dialog);
    return printers && printers->currentIndex() == printers->count() - 1;
}

// Qt checks the file field before it confirms: it asks whether an existing file is to be written
// over (it never is; the job takes a numbered name beside it) and opens the name for writing,
// which creates the file a link leads to and then removes the link. The PDF entry is confirmed
// without that check; a queue keeps Qt's checks of its options.
void ConfirmPdfEntryWithoutFileCheck(QPrintDialog& dialog)
{
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    if (!buttons || !QObject::disconnect(buttons, SIGNAL(accepted()), &dialog, SLOT(_q_checkFields())))
        return;
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&dialog] {
        if (PdfEntryChosen(dialog))
            dialog.accept();
        else
            QMetaObject::invokeMethod(&dialog, "_q_checkFields");
    });
}

// Qt completes what is typed into the file field with a list of the folder's files under the
// field, over the OK button: the click meant for OK picks the file under the pointer, and a typed
// folder becomes another file's name. What the user typed counts; "..." picks a file.
void TakeWhatIsTyped(QPrintDialog& dialog)
{
    for (QLineEdit* field : dialog.findChildren<QLineEdit*>())
        field->setCompleter(nullptr);
}

// The printer chosen in the list starts from its own page; Qt keeps the page the printer had.
void UseOwnPageOfTheChosenPrinter(QPrintDialog& dialog, QPrinter& printer)
{
    QComboBox* printers = PrinterList(dialog);
    if (!printers)
        return;
    QObject::connect(printers, &QComboBox::currentIndexChanged, &dialog, [&dialog, &printer] {
        if (PdfEntryChosen(dialog))
            printer.setPageLayout(PdfFilePage());
        else
            UseQueuePage(printer, QPrinterInfo::printerInfo(printer.printerName()));
    });
}

// Qt's printer properties show a queue's default paper rather than the printer's, and on OK the
// dialog gives the printer the page of its properties even when the user never opened them. So
// they are shown with the printer's page, and their page counts only once the user confirmed them;
// else the printer keeps the page it had when OK was pressed.
class PageKeeper : public QObject {
public:
    PageKeeper(QPrintDialog& dialog, QPrinter& printer) : printer_(printer)
    {
        dialog.installEventFilter(this);
        // Before the dialog's own handling of OK, which sets the page.
        if (auto* buttons = dialog.findChild<QDialogButtonBox*>())
            connect(buttons, &QDialogButtonBox::accepted, this, &PageKeeper::remember);
    }

    void remember() { page_ = printer_.pageLayout(); }

    void restore()
    {
        if (!confirmed_ && page_.isValid())
            printer_.setPageLayout(page_);
    }

protected:
    // The properties are made when first needed and polished before they are first shown.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ChildPolished)
            if (auto* properties = qobject_cast<QDialog*>(static_cast<QChildEvent*>(event)->child()))
                showPrinterPage(*properties);
        return QObject::eventFilter(watched, event);
    }

private:
    void showPrinterPage(QDialog& properties)
    {
        auto* paper = properties.findChild<QComboBox*>(QStringLiteral("pageSizeCombo"));
        auto* units = properties.findChild<QComboBox*>(QStringLiteral("unitCombo"));
        if (!paper || !units)
            return;
        QPageLayout page = printer_.pageLayout();
        // A description may offer one paper under two names: the printer's own name first.
        int index = paper->findData(QVariant::fromValue(page.pageSize()));
        for (int i = 0; i < paper->count() && index < 0; ++i)
            if (paper->itemData(i).value<QPageSize>().isEquivalentTo(page.pageSize()))
                index = i;
        if (index >= 0)
            paper->setCurrentIndex(index);
        page.setUnits(units->currentData().value<QPageLayout::Unit>());
        const QMarginsF margins = page.margins();
        const std::pair<const char*, qreal> fields[] = {{"leftMargin", margins.left()},
                                                        {"topMargin", margins.top()},
                                                        {"rightMargin", margins.right()},
                                                        {"bottomMargin", margins.bottom()}};
        for (const auto& [name, value] : fields)
            if (auto* field = properties.findChild<QDoubleSpinBox*>(QLatin1String(name)))
                field->setValue(value);
        connect(&properties, &QDialog::accepted, this, [this, &properties] { confirmed_ = &properties; });
    }

    QPrinter& printer_;
    QPageLayout page_;
    // Qt drops the properties when another printer is chosen: what was confirmed goes with them.
    QPointer<QDialog> confirmed_;
};

struct PdfTarget {
    QString folder;
    QString fileName; // empty: each job is named after its title
};

// Where the PDF file printer writes after the dialog, from the path it confirmed: a folder takes
// each job under its own name; a file the user named is every job's file; of a proposal left as
// it was for a printer that names each job after its title, only the folder counts.
PdfTarget PdfTargetOf(const QString& path, bool named)
{
    const QFileInfo file(path);
    if (path.endsWith(QLatin1Char('/')) || file.isDir())
        return {QDir::cleanPath(file.absoluteFilePath()), QString()};
    return {file.absolutePath(), named ? file.fileName() : QString()};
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
    // A name the user gave in an earlier set-up stays the printer's while the field shows it.
    const bool startsNamed = !current.PdfNamedFile().isEmpty();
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
        if (QComboBox* printers = PrinterList(dialog))
            printers->setCurrentIndex(printers->count() - 1);
    TakeWhatIsTyped(dialog);
    UseOwnPageOfTheChosenPrinter(dialog, *chosen);
    PageKeeper keeper(dialog, *chosen);
    ConfirmPdfEntryWithoutFileCheck(dialog);
    // What the file field proposes, the PDF file printer's own or Qt's; the user typed a name when
    // the field holds another text at the end.
    const auto* fileField = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    const QString proposed = fileField ? fileField->text() : QString();
    // Nothing is printed from here: the window and its button say that it takes the settings.
    dialog.setWindowTitle(QStringLiteral("Druckeinrichtung"));
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>())
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok))
            ok->setText(QStringLiteral("OK"));

    bool confirmed;
    if (Responder()) {
        confirmed = Responder()(&dialog);
        if (confirmed && dialog.result() != QDialog::Accepted) {
            keeper.remember();
            dialog.accept();
        } else if (!confirmed) {
            dialog.reject();
        }
    } else {
        confirmed = dialog.exec() == QDialog::Accepted;
    }
    if (!confirmed)
        return false;
    keeper.restore();
    const bool toPdf = chosen->outputFormat() == QPrinter::PdfFormat;
    if (!toPdf && chosen->printerName().isEmpty())
        return false;
    // Another printer prints at its own resolution.
    if (toPdf && !pdf)
        chosen->setResolution(kPdfFileResolution);
    if (!toPdf && (pdf || chosen->printerName() != startingQueue))
        chosen->setResolution(QueueResolution(chosen->printerName()));
    const bool typed = fileField && fileField->text() != proposed;
    const PdfTarget target = toPdf ? PdfTargetOf(chosen->outputFileName(), typed || startsNamed) : PdfTarget();
    current.UseQtPrinter(std::move(chosen), target.folder, target.fileName);
    return true;
}

} // namespace printer
