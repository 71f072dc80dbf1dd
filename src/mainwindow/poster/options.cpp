// The option check boxes become the option flags; the controls that only count with a glue
// margin follow "Kleberand", and the poster is laid out again.
#include <QLineEdit>

#include "mainwindow/main_form.h"
#include "platform/vcl/check_box.h"
#include "platform/vcl/spin_edit.h"

void TMainForm::UpdateOptions(QObject* Sender)
{
    (void)Sender;
    CutLines = CheckBox1->Checked();
    GlueLines = CheckBox2->Checked();
    NoLinesAtEdge = CheckBox3->Checked();
    CenterPoster = CheckBox4->Checked();
    FillSheets = CheckBox5->Checked();
    KeepAspect = CheckBox6->Checked();
    MarginNotes = CutHintsCheck->Checked();
    GlueMargin = CheckBox8->Checked();
    PrintGlueMargin = CheckBox9->Checked();
    NoGlueAtEdge = CheckBox10->Checked();
    ShowGlueMargin = KrShowCheck->Checked();

    // A printed glue margin needs its glue lines. Ticking the box raises its click, so a box that
    // was clear runs this whole update once more, nested, before this run goes on.
    if (PrintGlueMargin) {
        CheckBox2->SetChecked(true);
        GlueLines = CheckBox2->Checked();
    }

    // Disabled controls keep their states, and their flags keep counting.
    for (QWidget* w : {static_cast<QWidget*>(CheckBox9), static_cast<QWidget*>(CheckBox10),
                       static_cast<QWidget*>(CheckBox2), static_cast<QWidget*>(KrandxlEd),
                       static_cast<QWidget*>(KrandylEd), static_cast<QWidget*>(Edit1),
                       static_cast<QWidget*>(Edit2), static_cast<QWidget*>(CutHintsCheck)})
        w->setEnabled(GlueMargin);

    by_anpassen();

    IncEd->setEnabled(!FillSheets);
    const double step = FillSheets ? 1.0 : IncEd->Value();
    BreitEd->SetIncrement(step);
    HochEd->SetIncrement(step);
}

void TMainForm::RxLabel25Click(QObject* Sender)
{
    (void)Sender;
    KrShowCheck->SetChecked(!KrShowCheck->Checked());
}

void TMainForm::RadioButton4Click(QObject* Sender)
{
    // The print job reads the radio buttons itself when it runs.
    (void)Sender;
}
