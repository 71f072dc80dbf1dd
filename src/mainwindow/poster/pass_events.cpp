#include "mainwindow/main_form.h"
#include "platform/vcl/paint_box.h"
#include "platform/vcl/spin_edit.h"

// Binds the passport-sheet controls' events to their handlers. The three settings repaint the
// preview at once through its paint handler; the zoom resizes the paint box.
void TMainForm::ConnectPassEvents()
{
    connect(PaintBox3, &vcl::PaintBox::Paint, this, [this] { PaintBox3Paint(PaintBox3); });
    for (vcl::SpinEdit* edit : {Breit3ED, SpaceED, Rand3ED})
        connect(edit, &vcl::SpinEdit::Change, this, [this, edit] { PaintBox3Paint(edit); });
    connect(Zoom3ED, &vcl::SpinEdit::Change, this, [this] { ZoomEd3Change(Zoom3ED); });
}
