/*
 * Exercises vcl::SpinEdit, a numeric edit whose Value is read back from its shown text. The static
 * FormatValue and ParseValue are first tested as plain functions over tables of cases. Widget
 * tests then build edits on a parent form, write them through SetValue, SetText, key events and
 * focus events, and count the Change signal. Change is expected only when the shown text changes,
 * and a handler that writes edits again receives nested Change calls inside its own. The fixture
 * runs each widget test under the C locale, whose decimal point is '.', and one test switches to
 * German.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>

#include "platform/vcl/spin_edit.h"
#include "support/case_names.h"

namespace {

struct FormatCase {
    double value;
    double min, max;
    int decimals;
    const char* shown;
};

class SpinEditFormat : public ::testing::TestWithParam<FormatCase> {};

// FormatValue clamps to [min, max] first and then rounds to the given decimals, so 0.5 with a
// minimum of 1 shows "1", not "0". The separator passed here is '.', so these cases do not depend
// on the locale.
TEST_P(SpinEditFormat, WritesClampedFixedNotation)
{
    const FormatCase& c = GetParam();
    EXPECT_EQ(vcl::SpinEdit::FormatValue(c.value, c.min, c.max, c.decimals, QLatin1Char('.')),
              QString::fromLatin1(c.shown));
}

// Halves at 0 decimals round to even (2.5 gives "2", 3.5 gives "4"). A small negative that rounds
// to zero shows "0" or "0.00" with no minus sign. The last argument names each case by its number.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpinEditFormat,
    ::testing::Values(
        // Whole numbers: halves go to the even neighbour, after clamping.
        FormatCase{2.5, 1, 32767, 0, "2"}, FormatCase{3.5, 1, 32767, 0, "4"},
        FormatCase{1.5, 1, 32767, 0, "2"}, FormatCase{50.5, 1, 32767, 0, "50"},
        FormatCase{0.5, 1, 32767, 0, "1"}, FormatCase{0.0, 1, 32767, 0, "1"},
        FormatCase{40000.0, 1, 32767, 0, "32767"}, FormatCase{-0.4, -5, 5, 0, "0"},
        // Fractions keep their decimals, out of range goes to the bound.
        FormatCase{0.882352941176, 0.1, 100, 8, "0.88235294"},
        FormatCase{150.0, 0.1, 100, 8, "100.00000000"}, FormatCase{0.05, 0.1, 100, 8, "0.10000000"},
        FormatCase{1.0, 0.1, 100, 8, "1.00000000"}, FormatCase{0.1, 0.01, 1, 2, "0.10"},
        FormatCase{-0.001, -1, 1, 2, "0.00"}),
    testsupport::CaseNumber());

struct ParseCase {
    const char* text;
    double min, max;
    int decimals;
    double value;
};

class SpinEditParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(SpinEditParse, ReadsTheNumberWithinRange)
{
    const ParseCase& c = GetParam();
    // ParseValue trims spaces, accepts '.' or ',' as the separator and reads exponent notation. It
    // clamps to the range, and any text it cannot read gives the minimum.
    EXPECT_DOUBLE_EQ(vcl::SpinEdit::ParseValue(QString::fromUtf8(c.text), c.min, c.max, c.decimals), c.value);
}

// Examples: "150" gives the maximum 100, while "abc", "", "-" and "1,2,3" give the minimum 0.1.
// With 0 decimals, "2.5" is not a whole number and so gives the minimum 1. An overflowing digit
// string gives the maximum 32767.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpinEditParse,
    ::testing::Values(
        ParseCase{"2.5", 0.1, 100, 8, 2.5}, ParseCase{"2,5", 0.1, 100, 8, 2.5},
        ParseCase{" 3 ", 0.1, 100, 8, 3.0}, ParseCase{"150", 0.1, 100, 8, 100.0},
        ParseCase{"0", 0.1, 100, 8, 0.1}, ParseCase{"-3", 0.1, 100, 8, 0.1},
        ParseCase{"", 0.1, 100, 8, 0.1}, ParseCase{"abc", 0.1, 100, 8, 0.1},
        ParseCase{"1,2,3", 0.1, 100, 8, 0.1}, ParseCase{"-", 0.1, 100, 8, 0.1},
        ParseCase{"1e1", 0.1, 100, 8, 10.0},
        // Whole-number edits: a text that is no whole number reads as the minimum.
        ParseCase{"200", 1, 32767, 0, 200.0}, ParseCase{"2.5", 1, 32767, 0, 1.0},
        ParseCase{"0", 1, 32767, 0, 1.0}, ParseCase{"99999999999999999999", 1, 32767, 0, 32767.0},
        ParseCase{"x1", 1, 32767, 0, 1.0}, ParseCase{"7", 0, 10, 0, 7.0}),
    testsupport::CaseNumber());

// Builds an edit with range 0.1 to 100, 8 decimals, a step of 0.1 and the value 1.0. Its parent
// owns and deletes it, so the tests never free it.
vcl::SpinEdit* posterEdit(QWidget* parent)
{
    auto* e = new vcl::SpinEdit(parent);
    e->SetRange(0.1, 100);
    e->SetDecimals(8);
    e->SetIncrement(0.1);
    e->SetValue(1.0);
    return e;
}

class SpinEditWidget : public ::testing::Test {
protected:
    // The C locale makes the shown separator '.', so the texts expected below do not depend on the
    // machine. TearDown restores the system locale even when a test switched it.
    void SetUp() override { QLocale::setDefault(QLocale::c()); }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }
    QWidget form;
};

TEST_F(SpinEditWidget, ChangeOnlyWhenTheShownTextChanges)
{
    vcl::SpinEdit* e = posterEdit(&form);
    int changes = 0;
    QObject::connect(e, &vcl::SpinEdit::Change, [&] { ++changes; });
    e->SetValue(1.0);
    // At 8 decimals, 1.000000001 formats to "1.00000000", the text already shown, so no Change is
    // raised.
    e->SetValue(1.000000001); // shows the same text
    EXPECT_EQ(changes, 0);
    e->SetValue(2.0);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(e->Text(), "2.00000000");
    // 500 clamps to 100 and changes the text, which makes the second Change. Writing 100 again
    // then shows the same text and raises nothing.
    e->SetValue(500.0);
    e->SetValue(100.0);
    EXPECT_EQ(changes, 2);
    EXPECT_DOUBLE_EQ(e->Value(), 100.0);
}

TEST_F(SpinEditWidget, WriteThenReadGivesTheValueRoundedAndClamped)
{
    vcl::SpinEdit* e = posterEdit(&form);
    // Value is read back from the text, so it comes out rounded to 8 decimals, and 0.01 comes out
    // clamped to 0.1.
    e->SetValue(0.8823529411764706);
    EXPECT_DOUBLE_EQ(e->Value(), 0.88235294);
    e->SetValue(0.01);
    EXPECT_DOUBLE_EQ(e->Value(), 0.1);
}

TEST_F(SpinEditWidget, ShowsTheLocaleSeparatorAndReadsBoth)
{
    // Under German the text is written with ',', yet SetText with '.' still reads as 3.25, because
    // parsing accepts either separator.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    vcl::SpinEdit* e = posterEdit(&form);
    e->SetValue(2.5);
    EXPECT_EQ(e->Text(), QString::fromUtf8("2,50000000"));
    EXPECT_DOUBLE_EQ(e->Value(), 2.5);
    e->SetText("3.25");
    EXPECT_DOUBLE_EQ(e->Value(), 3.25);
}

TEST_F(SpinEditWidget, TypingRaisesChangePerTextChange)
{
    vcl::SpinEdit* e = posterEdit(&form);
    // The editor is cleared before the handler is connected, so clearing does not count as a typed
    // change.
    e->Editor()->clear();
    QStringList seen;
    QObject::connect(e, &vcl::SpinEdit::Change, [&] { seen << e->Text(); });
    for (const char* key : {"2", ",", "5"}) {
        // The press carries only text and key code 0, so the editor reacts to the character
        // itself. The unfinished "2," is still kept and raises its own Change.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromLatin1(key));
        QApplication::sendEvent(e->Editor(), &press);
    }
    EXPECT_EQ(seen, QStringList({"2", "2,", "2,5"}));
    EXPECT_DOUBLE_EQ(e->Value(), 2.5);
    // Letters cannot be typed.
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    // The letter is rejected, so the text and the count of changes stay as they were.
    QApplication::sendEvent(e->Editor(), &letter);
    EXPECT_EQ(e->Text(), "2,5");
    EXPECT_EQ(seen.size(), 3);
}

TEST_F(SpinEditWidget, FocusLossShowsTheBoundForANumberOutOfRange)
{
    vcl::SpinEdit* e = posterEdit(&form);
    // On focus loss, a number beyond the range is replaced by the bound, and unreadable text by
    // the minimum. Text that is already in range keeps its typed form and is not reformatted to 8
    // decimals.
    e->SetText("150");
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(e, &out);
    EXPECT_EQ(e->Text(), "100.00000000");
    e->SetText("abc");
    QApplication::sendEvent(e, &out);
    EXPECT_EQ(e->Text(), "0.10000000");
    e->SetText("2"); // in range: left as typed
    QApplication::sendEvent(e, &out);
    EXPECT_EQ(e->Text(), "2");
}

TEST_F(SpinEditWidget, ArrowsStepByTheIncrementWithinTheRange)
{
    vcl::SpinEdit* e = posterEdit(&form);
    // stepBy moves by the increment times the steps and then clamps. From 1.1 a step of -1 gives
    // 0.1, and a second one stays at 0.1. From 99.5, three steps of 1 clamp to 100.
    e->stepBy(1);
    EXPECT_EQ(e->Text(), "1.10000000");
    e->SetIncrement(1.0);
    e->stepBy(-1);
    EXPECT_EQ(e->Text(), "0.10000000");
    e->stepBy(-1);
    EXPECT_EQ(e->Text(), "0.10000000");
    e->SetValue(99.5);
    e->stepBy(3);
    EXPECT_EQ(e->Text(), "100.00000000");
    // A Down key press steps by minus one increment, 100 to 99.
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(e, &up);
    EXPECT_EQ(e->Text(), "99.00000000");
}

// A handler that rounds its own edit (as whole-sheet filling does) runs once more, nested, with
// the whole number, and a handler that writes a partner edit sees the partner's event inside it.
TEST_F(SpinEditWidget, NestedChangesFromHandlers)
{
    vcl::SpinEdit* width = posterEdit(&form);
    vcl::SpinEdit* height = posterEdit(&form);
    QStringList log;
    int depth = 0;
    QObject::connect(width, &vcl::SpinEdit::Change, [&] {
        ++depth;
        log << QStringLiteral("w%1:%2").arg(depth).arg(width->Text());
        width->SetValue(std::nearbyint(width->Value()));
        height->SetValue(width->Value() * 2);
        log << QStringLiteral("w%1 end").arg(depth);
        --depth;
    });
    QObject::connect(height, &vcl::SpinEdit::Change, [&] { log << "h:" + height->Text(); });
    // Trace: "2.5" raises w1. nearbyint rounds the half to even, giving 2, so the text becomes
    // "2.00000000" and raises a nested w2. There, 2 stays 2 with no event, and height becomes 4,
    // which logs h. Back in w1, height is set to 4 again, which is the same text and raises no
    // event.
    width->SetText("2.5");
    EXPECT_EQ(log, QStringList({"w1:2.5", "w2:2.00000000", "h:4.00000000", "w2 end", "w1 end"}))
        << log.join(" | ").toStdString();
    EXPECT_EQ(width->Text(), "2.00000000");
    EXPECT_EQ(height->Text(), "4.00000000");
}

TEST_F(SpinEditWidget, WholeNumberEditRoundsHalvesToEven)
{
    vcl::SpinEdit e(&form);
    e.SetRange(1, 32767);
    e.SetDecimals(0);
    e.SetValue(100);
    int changes = 0;
    QObject::connect(&e, &vcl::SpinEdit::Change, [&] { ++changes; });
    // 100.5 rounds to even 100, which is the text already shown, so there is no Change. 101.5
    // rounds to 102 and raises one.
    e.SetValue(100.5);
    EXPECT_EQ(e.Text(), "100");
    EXPECT_EQ(changes, 0);
    e.SetValue(101.5);
    EXPECT_EQ(e.Text(), "102");
    EXPECT_EQ(changes, 1);
}

// The pixels of the edit's left part, where the start of its text stands.
QImage leftPart(vcl::SpinEdit* e, int width)
{
    // Renders the whole edit and keeps a strip of the given width from its left edge.
    return e->grab().toImage().copy(0, 0, width, e->height());
}

// A number wider than its box shows its start, not its end, while the box has no focus: after the
// program writes it and after the focus leaves the box. The start reads as in a box whose whole
// text is that start.
TEST_F(SpinEditWidget, ANumberWiderThanItsBoxShowsItsStartAwayFromTheFocus)
{
    struct Case {
        const char* name;
        void (*write)(vcl::SpinEdit* e);
    };
    const Case cases[] = {
        {"value written", [](vcl::SpinEdit* e) { e->SetValue(100.0); }},
        {"text written", [](vcl::SpinEdit* e) { e->SetText(QStringLiteral("100.00000000")); }},
        {"focus left after typing at the end",
         [](vcl::SpinEdit* e) {
             e->Editor()->setText(QStringLiteral("100.00000000"));
             e->Editor()->end(false);
             QFocusEvent out(QEvent::FocusOut);
             QApplication::sendEvent(e, &out);
         }},
    };
    // A box about as wide as "100.000" with its frame and arrows: the whole number never fits.
    vcl::SpinEdit* start = posterEdit(&form);
    const QFontMetrics metrics = start->Editor()->fontMetrics();
    const int boxWidth = metrics.horizontalAdvance(QStringLiteral("100.000"));
    const int startWidth = metrics.horizontalAdvance(QStringLiteral("10"));
    start->setFixedWidth(boxWidth);
    start->SetText(QStringLiteral("100"));
    const QImage expected = leftPart(start, startWidth);
    // Each case writes the full number by a different route. The cursor must then be at 0 and the
    // left strip must match the reference, which shows that the text was not scrolled to its end.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vcl::SpinEdit* e = posterEdit(&form);
        e->setFixedWidth(boxWidth);
        c.write(e);
        EXPECT_EQ(e->Text(), "100.00000000");
        EXPECT_EQ(e->Editor()->cursorPosition(), 0);
        EXPECT_TRUE(leftPart(e, startWidth) == expected) << "the start of the number is out of sight";
    }
}

} // namespace
