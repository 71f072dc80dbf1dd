#include "mainwindow/main_form.h"

// Binds the passport-sheet controls' events to their handlers.
void TMainForm::ConnectPassEvents()
{
}
