#include "mainwindow/main_form.h"

// Binds the retouch-view controls' events to their handlers.
void TMainForm::ConnectRetouchViewEvents()
{
}
