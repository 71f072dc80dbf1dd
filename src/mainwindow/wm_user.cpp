#include <QProgressBar>

#include "mainwindow/main_form.h"

// A progress report of the graphics library: the percentage goes into both picture bars, which
// keep it until something sets them again.
void TMainForm::WMUser(std::uintptr_t wParam)
{
    ShowProzent->setValue(static_cast<int>(wParam));
    ProRetusche->setValue(static_cast<int>(wParam));
}
