/*
 * Checks the picture resize dialog opened from the main window's size button. Each test shows it
 * through a modal responder that runs the test's checks inside the open dialog and then cancels
 * it. The tests cover the values it opens with, how typing one size edit sets the other through
 * the picture's aspect, the Updating toggle that stops the edits from feeding back into each
 * other, and how the check marks and the window placement are written to and read from the
 * registry store under kKey. The store is written directly as a file or through
 * registry::WriteKey, and it is read back with registry::ReadKey.
 */
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QToolButton>

#include <functional>

#include "filter_resize_fixture.h"
#include "platform/registry/registry.h"
#include "platform/vcl/check_box.h"
#include "platform/vcl/spin_edit.h"
#include "support/case_names.h"

namespace {

// Registry key that holds the dialog's marks and placement; stored() and the written store files
// use it.
const QString kKey = QStringLiteral("Software\\test_mainwindow\\TResizeForm");

class ResizeDialogTest : public FilterResizeTest {
protected:
    void SetUp() override
    {
        FilterResizeTest::SetUp();
        // Every test here starts from a 100 x 50 picture at 24 bits, so the aspect is 2 : 1.
        usePicture(100, 50, 24);
    }

    // Opens the dialog from the resize button; `act` works in it, and it ends with Cancel.
    void inDialog(const std::function<void(TResizeForm&)>& act)
    {
        vcl::SetModalResponder([act](QDialog& dialog) {
            // The cast relies on the modal dialog opened by the size button being the TResizeForm.
            act(static_cast<TResizeForm&>(dialog));
            return false;
        });
        // The tests after inDialog read values captured in act, so they rely on the responder
        // having run by the time the click returns.
        form->SizeBtn->click();
    }

    void writeStore(const QByteArray& text)
    {
        // The store's directory may not exist yet, and opening the file for writing would fail
        // without it.
        QDir().mkpath(QFileInfo(registry::StoreFile()).absolutePath());
        QFile file(registry::StoreFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    static QString stored(const QString& name)
    {
        const registry::Values values = registry::ReadKey(kKey);
        const registry::Value* v = registry::FindValue(values, name);
        // "<missing>" makes an absent value fail every comparison visibly instead of matching an
        // empty text.
        return v ? v->data : QStringLiteral("<missing>");
    }
};

TEST_F(ResizeDialogTest, OpensOnThePictureSizeAndItsAspect)
{
    inDialog([](TResizeForm& d) {
        EXPECT_EQ(d.BreitEdit->Text(), "100");
        EXPECT_EQ(d.HochEdit->Text(), "50");
        EXPECT_EQ(d.OrigWidth, 100);
        EXPECT_EQ(d.OrigHeight, 50);
        EXPECT_TRUE(d.SverhCheck->Checked());
        EXPECT_TRUE(d.InterpolCheck->Checked());
    });
}

struct Coupling {
    bool typeWidth; // else the height
    const char* typed;
    const char* partner;
};

class ResizeCoupling : public ResizeDialogTest, public ::testing::WithParamInterface<Coupling> {};

// With the picture at 100 x 50, typing one edit sets the other by the picture's aspect; the
// partner shows the nearest whole number, halves to the even one, at least 1.
TEST_P(ResizeCoupling, TypingOneEditSetsTheOther)
{
    const Coupling& c = GetParam();
    inDialog([&](TResizeForm& d) {
        // Activation clears the toggle first (see ActivationClearsTheToggle), so the typed text is
        // coupled.
        d.FormActivate(&d);
        vcl::SpinEdit* typedIn = c.typeWidth ? d.BreitEdit : d.HochEdit;
        vcl::SpinEdit* partner = c.typeWidth ? d.HochEdit : d.BreitEdit;
        typedIn->SetText(c.typed);
        EXPECT_EQ(partner->Text(), c.partner);
        EXPECT_EQ(typedIn->Text(), c.typed) << "the partner's change writes nothing back";
        EXPECT_FALSE(d.Updating);
    });
}

// Worked cases: width 3 gives 1.5, which halves to the even 2; width 7 gives 3.5, which becomes 4;
// width 1 gives 0.5, which becomes 0 and is raised to 1. Width 40000 counts as 32767, giving
// 16383.5, which becomes 16384. Height 20000 would need width 40000 and so shows 32767.
INSTANTIATE_TEST_SUITE_P(Values, ResizeCoupling,
                         ::testing::Values(Coupling{true, "200", "100"}, Coupling{true, "3", "2"},
                                           Coupling{true, "1", "1"}, Coupling{true, "5", "2"},
                                           Coupling{true, "7", "4"}, Coupling{true, "40000", "16384"},
                                           Coupling{false, "25", "50"}, Coupling{false, "20000", "32767"},
                                           Coupling{false, "abc", "2"}),
                         testsupport::CaseNumber());

// 101 x 50 / 100 is 50.5, shown as 50 as before: no change follows, the toggle stays set, and
// the next change only clears it.
TEST_F(ResizeDialogTest, AWriteThatChangesNothingLeavesTheToggleForTheNextChange)
{
    inDialog([](TResizeForm& d) {
        d.FormActivate(&d);
        d.BreitEdit->SetText("101");
        EXPECT_EQ(d.HochEdit->Text(), "50");
        EXPECT_TRUE(d.Updating);
        // The toggle is still set, so this change only clears it: 200 would otherwise give 100 for
        // the height.
        d.BreitEdit->SetText("200");
        EXPECT_EQ(d.HochEdit->Text(), "50");
        EXPECT_FALSE(d.Updating);
        d.BreitEdit->SetText("300");
        EXPECT_EQ(d.HochEdit->Text(), "150");
    });
}

TEST_F(ResizeDialogTest, UntickingUncouplesAndTickingCouplesFromTheWidth)
{
    inDialog([](TResizeForm& d) {
        d.FormActivate(&d);
        // With the mark cleared the edits are independent, so typing 90 in the height leaves the
        // width at 30.
        d.SverhCheck->SetChecked(false);
        d.BreitEdit->SetText("30");
        d.HochEdit->SetText("90");
        EXPECT_EQ(d.BreitEdit->Text(), "30");
        // Ticking the mark again recomputes the height from the width: 30 / 2 = 15.
        d.SverhCheck->SetChecked(true);
        EXPECT_EQ(d.HochEdit->Text(), "15");
        EXPECT_EQ(d.BreitEdit->Text(), "30");
    });
}

// Activation clears the toggle that the edits' filling may have left set.
TEST_F(ResizeDialogTest, ActivationClearsTheToggle)
{
    inDialog([](TResizeForm& d) {
        // The toggle is set by hand, and a real WindowActivate event sent to the dialog must clear
        // it.
        d.Updating = true;
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(&d, &activate);
        EXPECT_FALSE(d.Updating);
    });
}

TEST_F(ResizeDialogTest, ClosingStoresTheMarksAndThePlacement)
{
    QRect frame;
    int dpi = 0;
    // Even closing with Cancel stores the marks and the placement.
    inDialog([&](TResizeForm& d) {
        d.InterpolCheck->SetChecked(false);
        frame = d.frameGeometry();
        dpi = d.logicalDpiY();
    });
    EXPECT_EQ(stored("SverhCheck_Checked"), "True");
    EXPECT_EQ(stored("InterpolCheck_Checked"), "False");
    EXPECT_EQ(stored("Flags"), "0");
    EXPECT_EQ(stored("ShowCmd"), "1");
    EXPECT_EQ(stored("PixelsPerInch"), QString::number(dpi));
    EXPECT_EQ(stored("Visible"), "1");
    // The stored rectangle is left, top, right, bottom, where right and bottom are left + width
    // and top + height.
    const QString normal = QStringLiteral("%1,%2,%3,%4")
                               .arg(frame.left()).arg(frame.top())
                               .arg(frame.left() + frame.width()).arg(frame.top() + frame.height());
    EXPECT_EQ(stored("NormPos"), normal);
    // The same rectangle is also stored under a name ending in the primary screen's size, such as
    // "(1920x1080)".
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    const QString suffix = QStringLiteral("(%1x%2)").arg(screen.width()).arg(screen.height());
    EXPECT_EQ(stored("NormPos" + suffix), normal);
    EXPECT_EQ(stored("MinMaxPos"), "-1,-1,-1,-1");
    EXPECT_EQ(stored("MinMaxPos" + suffix), "-1,-1,-1,-1");
}

// The marks are read each time the dialog is shown, so a store changed in between counts.
TEST_F(ResizeDialogTest, TheStoredMarksApplyAtEveryShow)
{
    // The store file has a section named by the key, followed by name=value lines.
    writeStore("[Software\\test_mainwindow\\TResizeForm]\nSverhCheck_Checked=False\nInterpolCheck_Checked=False\n");
    inDialog([](TResizeForm& d) {
        EXPECT_FALSE(d.SverhCheck->Checked());
        EXPECT_FALSE(d.InterpolCheck->Checked());
    });
    // Only SverhCheck is changed between the two shows, so the second show must pick it up while
    // InterpolCheck stays unticked.
    ASSERT_TRUE(registry::WriteKey(kKey, {{"SverhCheck_Checked", "True"}}));
    inDialog([](TResizeForm& d) {
        EXPECT_TRUE(d.SverhCheck->Checked());
        EXPECT_FALSE(d.InterpolCheck->Checked());
    });
}

TEST_F(ResizeDialogTest, AMissingOrDamagedStoreKeepsTheDesignedMarks)
{
    // The three stores are: no file, bytes that do not parse, and values that are neither True nor
    // False nor a number. In every one both marks stay ticked and the window opens in its normal
    // state.
    for (const QByteArray& text : {QByteArray(), QByteArray("\x01\x02[[[\nSverhCheck_Checked\n=False\n"),
                                   QByteArray("[Software\\test_mainwindow\\TResizeForm]\nSverhCheck_Checked=Nein\n"
                                              "InterpolCheck_Checked=\nShowCmd=gross\n")}) {
        SCOPED_TRACE(text.toStdString());
        QFile::remove(registry::StoreFile());
        if (!text.isEmpty())
            writeStore(text);
        inDialog([](TResizeForm& d) {
            EXPECT_TRUE(d.SverhCheck->Checked());
            EXPECT_TRUE(d.InterpolCheck->Checked());
            EXPECT_FALSE(d.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized));
        });
        // Closing the dialog rewrites the store, so the damaged value is replaced by "True".
        EXPECT_EQ(stored("SverhCheck_Checked"), "True") << "the next close mends the store";
    }
}

// Of the placement only the window state comes back; a minimised state would hide a modal
// dialog, so it opens normally. The dialog opens centred on the screen, wherever it was.
TEST_F(ResizeDialogTest, OnlyTheWindowStateIsReadBackAndTheDialogOpensCentred)
{
    const struct {
        const char* showCmd;
        bool maximised;
    } cases[] = {{"3", true}, {"2", false}, {"1", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.showCmd);
        // The earlier position and the stored NormPos of 1,2,3,4 must both be ignored, which the
        // centring check shows.
        ResizeForm->move(5, 5);
        ASSERT_TRUE(registry::WriteKey(kKey, {{"ShowCmd", c.showCmd}, {"NormPos", "1,2,3,4"}}));
        // The starting values are the opposite of what is expected, so a responder that never ran
        // fails the checks.
        bool maximised = !c.maximised;
        bool minimised = true;
        QPoint centre;
        inDialog([&](TResizeForm& d) {
            maximised = d.windowState() & Qt::WindowMaximized;
            minimised = d.windowState() & Qt::WindowMinimized;
            centre = d.frameGeometry().center();
            // The state is reset so that the next case starts from a normal window.
            d.setWindowState(Qt::WindowNoState);
        });
        EXPECT_EQ(maximised, c.maximised);
        EXPECT_FALSE(minimised);
        if (!c.maximised) {
            // The frame's centre may differ from the screen's centre by up to 2 pixels of
            // rounding.
            EXPECT_LE((centre - QGuiApplication::primaryScreen()->geometry().center()).manhattanLength(), 2);
        }
    }
}

} // namespace
