#include "mainwindow/main_form.h"

// Binds the scanning controls' events to their handlers.
void TMainForm::ConnectScanEvents()
{
}
