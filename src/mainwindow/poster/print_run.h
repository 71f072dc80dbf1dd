#pragma once
// What the main window's print jobs (the poster and the passport sheet) share. The printer lets
// the event loop run while it works, so for the length of a run the tabs and the bottom bar are
// disabled (nothing the run reads can be changed or freed) and a second print request, of
// either job, is ignored.
#include <optional>

#include "poster/image_area.h"

class QProgressBar;
class QString;
class QWidget;
class TMainForm;

namespace printer {
class PrinterError;
}

namespace poster::form {

// True while a print run of the main window is under way.
bool PrintRunning();

// Marks a run and disables the window's panels for its length; gives them back as they were.
class PrintRunGuard {
public:
    explicit PrintRunGuard(TMainForm& form);
    ~PrintRunGuard();
    PrintRunGuard(const PrintRunGuard&) = delete;
    PrintRunGuard& operator=(const PrintRunGuard&) = delete;

private:
    QWidget* panels_[2];
    bool wasEnabled_[2] = {};
};

// Refuses a run before its job opens, when its pages would show nothing: the reason is shown and
// nothing reaches the printer.
void refusePrintRun(TMainForm& form, const QString& reason);

// The printer's printable page for a run. A printer without a printable area refuses the run,
// naming the printer, and gives none.
std::optional<Size> printablePageForRun(TMainForm& form);

// Ends a run that failed: the job, when it is still open, is aborted (its pages are discarded,
// no half result comes out of the printer), the run's bar goes back to 0, and the printer's
// message is shown, with why its file could not be written when that was the failure.
void FailPrintRun(TMainForm& form, QProgressBar* bar, const printer::PrinterError& error);

// Ends a run whose job went through: the PDF file printer tells which file it wrote, as it
// writes without a word of its own, and when the file the user named was there already, that it
// was left alone; a queue says nothing.
void ReportPrintedFile(TMainForm& form);

} // namespace poster::form
