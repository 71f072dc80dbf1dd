#include "mainwindow/retouch/resize_form.h"
#include "platform/vcl/check_box.h"
#include "platform/vcl/spin_edit.h"

namespace {

// The coupling keeps the aspect of the picture as the dialog was opened. One edit writes its
// partner once; the change that this write raises finds Updating set and only clears it. The
// product is formed before the division, so that a half (shown as the even neighbour) stays exact.
void couple(TResizeForm& form, const vcl::SpinEdit& edited, vcl::SpinEdit& partner, std::int32_t times,
            std::int32_t per)
{
    if (form.SverhCheck->Checked() && !form.Updating) {
        form.Updating = true;
        partner.SetValue(edited.Value() * times / per);
    } else {
        form.Updating = false;
    }
}

} // namespace

void TResizeForm::BreitEditChange(QObject*)
{
    couple(*this, *BreitEdit, *HochEdit, OrigHeight, OrigWidth);
}

void TResizeForm::HochEditChange(QObject*)
{
    couple(*this, *HochEdit, *BreitEdit, OrigWidth, OrigHeight);
}

// Ticking the box couples at once, from the width; unticking clears the toggle.
void TResizeForm::SverhCheckClick(QObject* Sender)
{
    BreitEditChange(Sender);
}

void TResizeForm::FormActivate(QObject*)
{
    Updating = false;
}
