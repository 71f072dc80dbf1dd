/*
 * Checks how the poster option boxes reach the form's flags: their designed states, a box that
 * forces another, controls greyed out with the glue margin, and flags that change only when the
 * options' update runs.
 */
#include <QLabel>
#include <QLineEdit>

#include "platform/vcl/check_box.h"
#include "platform/vcl/spin_edit.h"
#include "poster_fixture.h"

using PosterOptionsTest = PosterWindowTest;

TEST_F(PosterOptionsTest, DesignedStatesBecomeTheFlags)
{
    // These mirror the boxes' designed ticks, read into the flags as the window is built.
    EXPECT_TRUE(form->CutLines);
    EXPECT_FALSE(form->GlueLines);
    EXPECT_TRUE(form->NoLinesAtEdge);
    EXPECT_FALSE(form->CenterPoster);
    EXPECT_FALSE(form->FillSheets);
    EXPECT_TRUE(form->KeepAspect);
    EXPECT_TRUE(form->MarginNotes);
    EXPECT_TRUE(form->GlueMargin);
    EXPECT_FALSE(form->PrintGlueMargin);
    EXPECT_TRUE(form->NoGlueAtEdge);
    EXPECT_FALSE(form->ShowGlueMargin);
}

TEST_F(PosterOptionsTest, PrintedGlueMarginForcesTheGlueLines)
{
    int updates = 0;
    // Counts Click signals of the glue line box to see how often the forced tick runs the update.
    QObject::connect(form->CheckBox2, &vcl::CheckBox::Click, [&] { ++updates; });
    form->CheckBox9->click();
    EXPECT_TRUE(form->PrintGlueMargin);
    EXPECT_TRUE(form->CheckBox2->Checked());
    EXPECT_TRUE(form->GlueLines);
    EXPECT_EQ(updates, 1); // ticked from the program: one nested update

    // Clearing "Klebelinien" now runs the update, which ticks it again.
    form->CheckBox2->click();
    EXPECT_TRUE(form->CheckBox2->Checked());
    EXPECT_TRUE(form->GlueLines);

    // With the printed glue margin cleared again nothing forces the glue lines, so clearing their
    // box sticks.
    form->CheckBox9->click();
    form->CheckBox2->click();
    EXPECT_FALSE(form->CheckBox2->Checked());
    EXPECT_FALSE(form->GlueLines);
}

TEST_F(PosterOptionsTest, ClearingTheGlueMarginGreysOutItsControlsAndKeepsTheirStates)
{
    form->CheckBox8->click();
    EXPECT_FALSE(form->GlueMargin);
    // Every control greyed out when the glue margin is cleared, and enabled again once it is
    // ticked.
    const QList<QWidget*> dependants{form->CheckBox9, form->CheckBox10, form->CheckBox2,
                                     form->KrandxlEd, form->KrandylEd, form->Edit1,
                                     form->Edit2, form->CutHintsCheck};
    for (QWidget* w : dependants)
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(form->CheckBox10->Checked());
    EXPECT_TRUE(form->NoGlueAtEdge); // a disabled box's flag keeps counting
    EXPECT_TRUE(form->CutHintsCheck->Checked());
    EXPECT_EQ(form->Edit1->text(), "10.15 mm"); // the widths the percentages would give

    form->CheckBox8->click();
    for (QWidget* w : dependants)
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
}

TEST_F(PosterOptionsTest, LabelTogglesTheGlueMarginDisplayAndLaysOutAgain)
{
    form->BreitEd->SetText(QStringLiteral("2"));
    const double before = form->PosterHeightSheets;
    // A new percentage changes no layout by itself ...
    form->KrandylEd->SetValue(10);
    EXPECT_DOUBLE_EQ(form->PosterHeightSheets, before);
    // ... but the label's click runs the options' update, which lays out again.
    form->RxLabel25Click(form->RxLabel25);
    EXPECT_TRUE(form->KrShowCheck->Checked());
    EXPECT_TRUE(form->ShowGlueMargin);
    EXPECT_NE(form->PosterHeightSheets, before);

    form->RxLabel25Click(form->RxLabel25);
    EXPECT_FALSE(form->KrShowCheck->Checked());
    EXPECT_FALSE(form->ShowGlueMargin);
}

TEST_F(PosterOptionsTest, CutHintsBoxReachesItsFlagOnlyWithTheNextUpdate)
{
    // Clicking the box clears its tick but not MarginNotes; the flag follows only when the next
    // update runs, here the one set off by CheckBox4's click.
    form->CutHintsCheck->click();
    EXPECT_FALSE(form->CutHintsCheck->Checked());
    EXPECT_TRUE(form->MarginNotes);
    form->CheckBox4->click();
    EXPECT_FALSE(form->MarginNotes);
}

TEST_F(PosterOptionsTest, WholeSheetsStepByOneAndGreyOutTheStepEdit)
{
    // A step of 0.25 chosen before whole sheets must come back when they are cleared; meanwhile
    // both arrows step by one whole sheet.
    form->IncEd->SetValue(0.25);
    EXPECT_DOUBLE_EQ(form->BreitEd->Increment(), 0.25);
    form->CheckBox5->click();
    EXPECT_FALSE(form->IncEd->isEnabled());
    EXPECT_DOUBLE_EQ(form->BreitEd->Increment(), 1.0);
    EXPECT_DOUBLE_EQ(form->HochEd->Increment(), 1.0);
    form->CheckBox5->click();
    EXPECT_TRUE(form->IncEd->isEnabled());
    EXPECT_DOUBLE_EQ(form->BreitEd->Increment(), 0.25);
    EXPECT_DOUBLE_EQ(form->HochEd->Increment(), 0.25);
}
