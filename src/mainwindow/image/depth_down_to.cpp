#include <QProgressBar>

#include "image/depth_reduction.h"
#include "mainwindow/image/depth_down_form.h"
#include "mainwindow/main_form.h"
#include "mainwindow/no_memory_message.h"
#include "platform/vcl/check_box.h"
#include "platform/vcl/modal.h"
#include "platform/zelbrix/zelbrix.h"

namespace {

// Only the enabled states and Is8Bit change before each showing: the selections and the tick
// stay from the last reduction. Unlike the palette rule, this moves no selection away from a
// disabled dither and enables the Windows colours for 8 bits whichever palette is selected.
void setUpFor(TDepthDownForm& form, int target)
{
    const bool eight = target == 8;
    form.OptPalCheck->setEnabled(target != 1);
    form.StdPalCheck->setEnabled(target != 1);
    form.DitherCheck->setEnabled(eight && !form.OptPalCheck->Checked());
    form.NearCheck->setEnabled(true);
    form.FSErrCheck->setEnabled(true);
    form.WinColCheck->setEnabled(eight);
    form.Is8Bit = eight;
}

ReductionChoices choicesOf(const TDepthDownForm& form)
{
    // A selected dither counts even when it is disabled.
    const ReductionMethod method = form.DitherCheck->Checked()  ? ReductionMethod::OrderedDither
                                   : form.FSErrCheck->Checked() ? ReductionMethod::FloydSteinberg
                                                                : ReductionMethod::NearestColour;
    return {method, form.OptPalCheck->Checked(), form.WinColCheck->Checked()};
}

} // namespace

void TMainForm::DepthDownTo(std::int32_t Target)
{
    ShowProzent->setValue(0);
    setUpFor(*DepthDownForm, Target);
    if (vcl::ShowModal(*DepthDownForm)) {
        const Reduction reduced = ReduceDepth(Dib, Target, choicesOf(*DepthDownForm),
                                              [this](int percent) { ShowProzent->setValue(percent); });
        if (reduced.status == ReductionStatus::Reduced) {
            deldib(Dib);
            Dib = reduced.picture;
        } else if (reduced.status == ReductionStatus::NoMemory) {
            showNoMemory(this);
        }
    }
    ShowProzent->setValue(0);
}
