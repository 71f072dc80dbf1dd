#include "mainwindow/main_form.h"

// Binds the saving and brightness controls' events to their handlers.
void TMainForm::ConnectSaveAndBrightnessEvents()
{
}
