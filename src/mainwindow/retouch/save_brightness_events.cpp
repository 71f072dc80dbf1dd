#include <QPushButton>

#include "mainwindow/main_form.h"
#include "platform/vcl/save_dialog.h"

// Binds the saving and brightness controls' events to their handlers, and makes the save dialog,
// which keeps the last name and format for the next save of the run.
void TMainForm::ConnectSaveAndBrightnessEvents()
{
    auto* saveDialog = new vcl::SaveDialog(this);
    saveDialog->setObjectName(QStringLiteral("SaveDialog1"));
    connect(SaveBtn, &QPushButton::clicked, this, [this] { SaveBtnClick(SaveBtn); });
    connect(HellpBtn, &QPushButton::clicked, this, [this] { HellpBtnClick(HellpBtn); });
}
