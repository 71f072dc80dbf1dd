#include <QPushButton>

#include "mainwindow/main_form.h"
#include "platform/vcl/paint_box.h"
#include "platform/vcl/spin_edit.h"

// Binds the retouch-view controls' events to their handlers.
void TMainForm::ConnectRetouchViewEvents()
{
    connect(PaintBox2, &vcl::PaintBox::Paint, this, [this] { PaintBox2Paint(PaintBox2); });
    connect(ZoomEd2, &vcl::SpinEdit::Change, this, [this] { ZoomEd2Change(ZoomEd2); });
}
