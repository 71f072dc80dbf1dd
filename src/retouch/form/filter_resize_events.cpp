#include "mainwindow/main_form.h"

// Binds the filter and resize controls' events to their handlers.
void TMainForm::ConnectFilterAndResizeEvents()
{
}
