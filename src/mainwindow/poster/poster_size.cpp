// The poster's size in sheets: the change events of the size edits run one layout from the
// edited dimension; the plain layout run does the arithmetic.
#include "mainwindow/main_form.h"
#include "mainwindow/poster/poster_form_reads.h"
#include "platform/vcl/paint_box.h"
#include "platform/vcl/spin_edit.h"
#include "poster/layout.h"

namespace {

// Packs the four stored layout members into the struct that runLayout takes and returns.
poster::LayoutFields layoutFields(const TMainForm& f)
{
    return {f.PosterWidthSheets, f.PosterHeightSheets, f.SheetsAcross, f.SheetsDown};
}

// The inverse of layoutFields: writes a layout result back into the form's members.
void storeLayoutFields(TMainForm& f, const poster::LayoutFields& l)
{
    f.PosterWidthSheets = l.posterWidthSheets;
    f.PosterHeightSheets = l.posterHeightSheets;
    f.SheetsAcross = l.sheetsAcross;
    f.SheetsDown = l.sheetsDown;
}

// Lays the poster out from either the width edit or the height edit; the other edit receives the
// coupled size.
void layOutFrom(TMainForm& f, poster::LayoutDimension dimension)
{
    const bool fromWidth = dimension == poster::LayoutDimension::Width;
    vcl::SpinEdit* own = fromWidth ? f.BreitEd : f.HochEd;
    vcl::SpinEdit* other = fromWidth ? f.HochEd : f.BreitEd;

    poster::LayoutEdits edits;
    // Writing whole sheets raises the edit's change event, which lays out again, nested.
    edits.writeWholeSheets = [&f, own](const poster::LayoutFields& fields, double whole) {
        storeLayoutFields(f, fields);
        own->SetValue(whole);
        return layoutFields(f);
    };
    // InLayoutUpdate is up during the write, so the other edit's change handler returns at once
    // instead of starting a second layout; the value read back, not the one asked for, is
    // returned.
    edits.writeCoupled = [&f, other](double size) {
        f.InLayoutUpdate = true;
        other->SetValue(size);
        const double shown = other->Value();
        f.InLayoutUpdate = false;
        return shown;
    };
    // The result is stored after runLayout returns, so it overwrites whatever the nested runs
    // stored.
    storeLayoutFields(f, poster::runLayout(dimension, poster::form::layoutInputs(f),
                                           layoutFields(f), own->Value(), edits));
    f.VorschauBox->Repaint();
}

} // namespace

void TMainForm::BreitEdChange(QObject* Sender)
{
    (void)Sender;
    // Writes made by writeCoupled arrive here and are ignored.
    if (InLayoutUpdate)
        return;
    // Recorded so that by_anpassen lays out again from this dimension.
    WidthEditedLast = true;
    layOutFrom(*this, poster::LayoutDimension::Width);
}

void TMainForm::HochEdChange(QObject* Sender)
{
    (void)Sender;
    if (InLayoutUpdate)
        return;
    WidthEditedLast = false;
    layOutFrom(*this, poster::LayoutDimension::Height);
}

void TMainForm::by_anpassen()
{
    // Repeats the layout from whichever edit was changed last, through its change handler.
    if (WidthEditedLast)
        BreitEdChange(BreitEd);
    else
        HochEdChange(HochEd);
}

void TMainForm::IncEdChange(QObject* Sender)
{
    (void)Sender;
    // Only the step of both edits changes; no layout runs here.
    BreitEd->SetIncrement(IncEd->Value());
    HochEd->SetIncrement(IncEd->Value());
}
