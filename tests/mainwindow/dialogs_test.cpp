/*
 * Builds each dialog standalone and checks its designed state: title, fixed client size, the check
 * boxes' defaults and grouping, the colour list and its tab order, and the ranges of the spin
 * edits and sliders. Every test makes its own dialogs on the stack, so nothing carries over
 * between tests.
 */
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <gtest/gtest.h>

#include "mainwindow/about_box.h"
#include "mainwindow/image/depth_down_form.h"
#include "mainwindow/retouch/depth_change_form.h"
#include "mainwindow/retouch/hk_form.h"
#include "mainwindow/retouch/resize_form.h"
#include "platform/vcl/check_box.h"
#include "platform/vcl/spin_edit.h"

TEST(Dialogs, CaptionsAndClientSizes)
{
    TDepthDownForm depthDown;
    TDepthChangeForm depthChange;
    TResizeForm resize;
    TAboutBox about;
    THKForm hk;
    // One row per dialog: the dialog, its expected title as UTF-8 (the titles hold umlauts, hence
    // fromUtf8 below) and its expected size.
    const struct {
        QDialog* dialog;
        const char* caption;
        QSize client;
    } cases[] = {{&depthDown, "Farbtiefe verkleinern...", {568, 131}},
                 {&depthChange, "Anzahl der Farben ändern", {301, 118}},
                 {&resize, "Größe verändern", {306, 191}},
                 {&about, "Info", {298, 213}},
                 {&hk, "Helligkeit und Kontrast", {320, 217}}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.dialog->windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(c.dialog->size(), c.client) << c.caption;
        // Equal minimum and maximum sizes mean the dialog cannot be resized; a resizable one fails
        // with its caption in the message.
        EXPECT_EQ(c.dialog->minimumSize(), c.dialog->maximumSize()) << c.caption << " is sizeable";
    }
}

TEST(Dialogs, ReductionDialogDesignedStates)
{
    TDepthDownForm form;
    EXPECT_TRUE(form.OptPalCheck->Checked());
    EXPECT_FALSE(form.StdPalCheck->Checked());
    EXPECT_TRUE(form.FSErrCheck->Checked());
    EXPECT_FALSE(form.NearCheck->Checked());
    EXPECT_FALSE(form.DitherCheck->Checked());
    EXPECT_TRUE(form.WinColCheck->Checked());
    EXPECT_EQ(form.DitherCheck->geometry(), QRect(16, 32, 169, 17));
    EXPECT_EQ(form.BitBtn2->geometry(), QRect(283, 96, 89, 25));
    // The two groups are separate: selecting a method leaves the palette alone.
    form.NearCheck->SetChecked(true);
    EXPECT_FALSE(form.FSErrCheck->Checked());
    EXPECT_TRUE(form.OptPalCheck->Checked());
}

TEST(Dialogs, ColourCountDialogItemsAndTabOrder)
{
    TDepthChangeForm form;
    const QStringList items = {"1 Bit - 2 Farben", "4 Bit - 16 Farben", "8 Bit - 256 Farben",
                               "24 Bit - 16,7 Mill. Farben"};
    ASSERT_EQ(form.ColorBox->count(), items.size());
    for (int i = 0; i < items.size(); ++i)
        EXPECT_EQ(form.ColorBox->itemText(i), items[i]);
    EXPECT_FALSE(form.ColorBox->isEditable());
    QList<QWidget*> tabStops;
    // Walks Qt's circular focus chain once, from BitBtn1 back round to it, keeping only widgets
    // that take Tab focus; so the expected list is the Tab order starting at BitBtn1.
    QWidget* w = form.BitBtn1;
    do {
        if (w->focusPolicy() & Qt::TabFocus)
            tabStops.append(w);
        w = w->nextInFocusChain();
    } while (w != form.BitBtn1);
    EXPECT_EQ(tabStops, (QList<QWidget*>{form.BitBtn1, form.BitBtn2, form.ColorBox}));
}

TEST(Dialogs, ResizeAndBrightnessRanges)
{
    TResizeForm resize;
    for (vcl::SpinEdit* edit : {resize.BreitEdit, resize.HochEdit}) {
        EXPECT_EQ(edit->MinValue(), 1);
        EXPECT_EQ(edit->MaxValue(), 32767);
        EXPECT_EQ(edit->Decimals(), 0);
        // 40000 lies above the maximum, so the edit clamps it to 32767 rather than rejecting it.
        edit->SetValue(40000);
        EXPECT_EQ(edit->Value(), 32767);
    }
    EXPECT_TRUE(resize.SverhCheck->Checked());
    EXPECT_TRUE(resize.InterpolCheck->Checked());
    EXPECT_TRUE(resize.OkBtn->isDefault());

    THKForm hk;
    // The first slider is centred at 0 in the symmetric range -127..127; the second starts at 100
    // in 0..200.
    EXPECT_EQ(hk.TrackBar1->minimum(), -127);
    EXPECT_EQ(hk.TrackBar1->maximum(), 127);
    EXPECT_EQ(hk.TrackBar1->value(), 0);
    EXPECT_EQ(hk.TrackBar2->minimum(), 0);
    EXPECT_EQ(hk.TrackBar2->maximum(), 200);
    EXPECT_EQ(hk.TrackBar2->value(), 100);
    EXPECT_EQ(hk.TrackBar1->tickPosition(), QSlider::NoTicks);
    EXPECT_TRUE(hk.OkBitBtn1->isDefault());
}
