/*
 * Keeps a file-wide flag that tells whether a main-window print run is under way, and ends runs
 * with message boxes. PrintRunGuard sets the flag and disables Panel6 and Panel7 for the run's
 * length, then gives the panels back and clears the flag. Before a job opens, printablePageForRun
 * either gives the page or refuses the run. A failed run goes to FailPrintRun, which aborts any
 * open job. A run that went through goes to ReportPrintedFile, which speaks only for the PDF file
 * printer.
 */
#include "mainwindow/poster/print_run.h"

#include <QDir>
#include <QProgressBar>

#include "mainwindow/main_form.h"
#include "mainwindow/poster/poster_form_reads.h"
#include "mainwindow/write_failure_text.h"
#include "platform/printer/printer.h"
#include "platform/vcl/message_box.h"

namespace poster::form {

namespace {

// One flag for all runs: the first guard to be destroyed clears it, whatever other guards still
// live.
bool running = false;

} // namespace

bool PrintRunning()
{
    return running;
}

PrintRunGuard::PrintRunGuard(TMainForm& form) : panels_{form.Panel6, form.Panel7}
{
    running = true;
    for (int i = 0; i < 2; ++i) {
        // A missing panel counts as not enabled and is never touched. Each panel's own state is
        // remembered, so a panel that was already disabled before the run stays disabled after it.
        wasEnabled_[i] = panels_[i] && panels_[i]->isEnabled();
        if (panels_[i])
            panels_[i]->setEnabled(false);
    }
}

PrintRunGuard::~PrintRunGuard()
{
    for (int i = 0; i < 2; ++i)
        if (panels_[i])
            panels_[i]->setEnabled(wasEnabled_[i]);
    running = false;
}

void refusePrintRun(TMainForm& form, const QString& reason)
{
    vcl::MessageBox(&form, reason, QStringLiteral("Fehler"), vcl::MsgButtons::Ok, vcl::MsgIcon::Error);
}

std::optional<Size> printablePageForRun(TMainForm& form)
{
    const printer::TPrinter& p = printer::Printer();
    // Without a printable area the run is refused, with the printer's name put in for %1, and the
    // caller gets no page.
    if (p.HasPrintableArea())
        return printablePage();
    refusePrintRun(form, QStringLiteral("Der Drucker \"%1\" hat auf dem gewählten Papier keine "
                                        "bedruckbare Fläche (seine Beschreibung gibt sie leer "
                                        "oder verkehrt herum an): Es käme nur leeres Papier "
                                        "heraus! Wählen Sie unter \"Drucker Einrichten\" einen "
                                        "anderen Drucker oder ein anderes Papierformat.")
                             .arg(p.Name()));
    return std::nullopt;
}

void FailPrintRun(TMainForm& form, QProgressBar* bar, const printer::PrinterError& error)
{
    printer::TPrinter& p = printer::Printer();
    // Abort only while a job is open; a failure before the job opened leaves the printer as it is.
    if (p.Printing())
        p.Abort();
    bar->setValue(0);
    QString text = error.message();
    // Only a failed file write adds a second line to the printer's message. When written() is true
    // the failure lay elsewhere, and the message stands alone.
    if (const files::WriteResult file = error.fileFailure(); !file.written()) {
        text += u'\n' + writeFailureText(file);
        // The PDF file printer's folder is the one setting that mends every such failure.
        if (p.IsPdfFilePrinter())
            text += QStringLiteral("\nEinen anderen Ordner für die PDF-Dateien können Sie auf der Seite "
                                   "\"Einstellungen\" unter \"Drucker Einrichten\" wählen.");
    }
    vcl::MessageBox(&form, text, QString(), vcl::MsgButtons::Ok, vcl::MsgIcon::Error);
}

void ReportPrintedFile(TMainForm& form)
{
    const printer::TPrinter& p = printer::Printer();
    if (!p.IsPdfFilePrinter())
        return;
    const QString written = p.PdfFilePath();
    QString text = QStringLiteral("Die Seiten wurden in die Datei \"%1\" geschrieben.")
                       .arg(QDir::toNativeSeparators(written));
    // The user named another file: the box says why the pages are not there.
    const QString named = p.PdfNamedFile();
    // The named file is joined to the PDF folder, so that it can be compared with the full path
    // that was written.
    const QString namedPath = QDir(p.PdfFolder()).filePath(named);
    // An empty name, or a name equal to the path that was written, adds nothing. Otherwise the box
    // first says that the named file was left as it was.
    if (!named.isEmpty() && namedPath != written)
        text.prepend(QStringLiteral("Die Datei \"%1\" gibt es bereits und wurde nicht überschrieben.\n")
                         .arg(QDir::toNativeSeparators(namedPath)));
    vcl::MessageBox(&form, text, QString(), vcl::MsgButtons::Ok, vcl::MsgIcon::Information);
}

} // namespace poster::form
