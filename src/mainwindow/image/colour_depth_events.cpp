#include <QToolButton>

#include "mainwindow/main_form.h"

// Binds the colour-depth controls' events to their handlers. The reduction dialog, made after
// the main window, binds its own radio buttons.
void TMainForm::ConnectColourDepthEvents()
{
    connect(FTiefeBtn, &QToolButton::clicked, this, [this] { FTiefeBtnClick(FTiefeBtn); });
}
