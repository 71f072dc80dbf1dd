/*
 * Checks when vcl::CheckBox and vcl::RadioButton raise Click. A set by the program raises it only
 * when the state changes, a user's click raises it too, and a handler that sets another box runs
 * that box's handler inside its own. Radio buttons are exclusive only among children of one
 * parent.
 */
#include "platform/vcl/check_box.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(CheckBox, ProgramSetRaisesClickOnlyOnAChange)
{
    vcl::CheckBox box("Schnittlinien");
    int clicks = 0;
    QObject::connect(&box, &vcl::CheckBox::Click, [&] { ++clicks; });
    // The box starts unchecked, so setting false changes nothing and raises no Click; the second
    // true is likewise no change.
    box.SetChecked(false);
    EXPECT_EQ(clicks, 0);
    box.SetChecked(true);
    box.SetChecked(true);
    EXPECT_EQ(clicks, 1);
    // click() toggles the box from checked to unchecked as a user's click would, and still raises
    // Click.
    box.click(); // as the user clicks
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(box.Checked());
}

TEST(CheckBox, NestedSetFromAnotherHandler)
{
    vcl::CheckBox fill, keep;
    QStringList log;
    QObject::connect(&fill, &vcl::CheckBox::Click, [&] {
        log << "fill in";
        // The nested SetChecked raises keep's Click at once, inside fill's handler, as the order
        // of the log shows.
        keep.SetChecked(fill.Checked());
        log << "fill out";
    });
    QObject::connect(&keep, &vcl::CheckBox::Click, [&] { log << "keep"; });
    fill.SetChecked(true);
    EXPECT_EQ(log, QStringList({"fill in", "keep", "fill out"}));
    EXPECT_TRUE(keep.Checked());
}

TEST(RadioButton, ExclusiveInOneParentAndClickWhenSelected)
{
    QWidget group;
    auto* rows = new vcl::RadioButton("Zeilenweise", &group);
    auto* columns = new vcl::RadioButton("Spaltenweise", &group);
    QWidget other;
    auto* alone = new vcl::RadioButton("Anders", &other);
    int rowClicks = 0, columnClicks = 0;
    QObject::connect(rows, &vcl::RadioButton::Click, [&] { ++rowClicks; });
    QObject::connect(columns, &vcl::RadioButton::Click, [&] { ++columnClicks; });

    rows->SetChecked(true);
    // alone has another parent, so checking it leaves rows checked.
    alone->SetChecked(true);
    EXPECT_EQ(rowClicks, 1);
    columns->click();
    EXPECT_TRUE(columns->Checked());
    EXPECT_FALSE(rows->Checked());
    EXPECT_TRUE(alone->Checked()); // another parent
    EXPECT_EQ(columnClicks, 1);
    EXPECT_EQ(rowClicks, 1); // being deselected is no click
    rows->SetChecked(true);
    EXPECT_EQ(rowClicks, 2);
    EXPECT_FALSE(columns->Checked());
    // Unchecking the selected button by program raises no Click, which is why the total stays at 2
    // plus 1.
    rows->SetChecked(false); // the program may leave a group with none selected
    EXPECT_FALSE(rows->Checked());
    EXPECT_FALSE(columns->Checked());
    EXPECT_EQ(rowClicks + columnClicks, 3);
    columns->click();
    EXPECT_FALSE(rows->Checked()); // and the group stays exclusive afterwards
    rows->click();
    EXPECT_FALSE(columns->Checked());
}

} // namespace
