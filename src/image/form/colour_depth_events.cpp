#include "mainwindow/main_form.h"

// Binds the colour-depth controls' events to their handlers.
void TMainForm::ConnectColourDepthEvents()
{
}
