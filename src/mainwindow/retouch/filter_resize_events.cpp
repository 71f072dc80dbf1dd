#include <QPushButton>
#include <QToolButton>

#include "mainwindow/main_form.h"

// Binds the filter and resize controls' events to their handlers. The resize dialog binds its
// own controls: it is made after the main window.
void TMainForm::ConnectFilterAndResizeEvents()
{
    connect(SizeBtn, &QToolButton::clicked, this, [this] { SizeBtnClick(SizeBtn); });
    connect(GoFilterBtn, &QPushButton::clicked, this, [this] { GoFilterBtnClick(GoFilterBtn); });
}
