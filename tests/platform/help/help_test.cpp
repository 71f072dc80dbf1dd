/*
 * Tests the help entry point `WinHelp` and the single browser window it keeps, which `HelpBrowser`
 * hands back or returns null for. Before each test the fixture writes a small HTML help file into
 * a temporary directory, and after it sends `HELP_QUIT`, so each test begins with no window open.
 * The tests cover opening the window and quitting it, reusing it after it was hidden, a missing
 * file's message, placement inside the owner's screen, and refusal of a command it does not know.
 */
#include "platform/help/help.h"

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

class HelpTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A temporary directory that could not be made stops the test here, before any file is
        // written into it.
        ASSERT_TRUE(dir.isValid());
        // The name ends in .hlp although the content is HTML; the test of reopening checks that
        // this file name comes back as the browser's source.
        file = dir.filePath("murvel2.hlp");
        QFile f(file);
        // `f` closes at the end of `SetUp`, so the text is on disk before any test asks for it.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<html><head><title>Murvello Hilfe</title></head><body><h1>Inhalt</h1>"
                "<p>Poster drucken</p><a name=\"ende\"></a><p>Ende</p></body></html>");
    }
    // This runs even after a failed test, so a window left open cannot break the next test's
    // opening check that no browser exists.
    void TearDown() override { help::WinHelp(nullptr, file, help::HELP_QUIT, 0); }

    QTemporaryDir dir;
    QString file;
};

TEST_F(HelpTest, ContentsOpensRaisesAndQuitCloses)
{
    EXPECT_EQ(help::HelpBrowser(), nullptr);
    EXPECT_TRUE(help::WinHelp(nullptr, file, help::HELP_CONTENTS, 0));
    QTextBrowser* browser = help::HelpBrowser();
    ASSERT_NE(browser, nullptr);
    EXPECT_TRUE(browser->window()->isVisible());
    EXPECT_TRUE(browser->toPlainText().contains("Poster drucken"));
    EXPECT_EQ(browser->window()->windowTitle(), "Murvello Hilfe");

    // Moving away from the start and hiding the window sets up the second `HELP_CONTENTS`, which
    // must show the window again and reload the start of the file.
    browser->scrollToAnchor("ende");
    browser->window()->hide();
    EXPECT_TRUE(help::WinHelp(nullptr, file, help::HELP_CONTENTS, 0));
    EXPECT_EQ(help::HelpBrowser(), browser); // the same window, shown again at the start
    EXPECT_TRUE(browser->window()->isVisible());
    EXPECT_EQ(browser->source().fileName(), "murvel2.hlp");

    EXPECT_TRUE(help::WinHelp(nullptr, file, help::HELP_QUIT, 0));
    EXPECT_EQ(help::HelpBrowser(), nullptr);
    EXPECT_TRUE(help::WinHelp(nullptr, file, help::HELP_QUIT, 0)); // twice is harmless
}

TEST_F(HelpTest, MissingFileShowsTheWindowsOwnMessage)
{
    const QString missing = dir.filePath("fehlt.hlp");
    EXPECT_TRUE(help::WinHelp(nullptr, missing, help::HELP_CONTENTS, 0));
    ASSERT_NE(help::HelpBrowser(), nullptr);
    // The call still succeeds, and the window holds only the message built from the missing path
    // in place of any content.
    EXPECT_EQ(help::HelpBrowser()->toPlainText(),
              QStringLiteral("Die Hilfedatei %1 wurde nicht gefunden.").arg(missing));
    // Asked again once the file is there, the window shows it.
    EXPECT_TRUE(help::WinHelp(nullptr, file, help::HELP_CONTENTS, 0));
    EXPECT_TRUE(help::HelpBrowser()->toPlainText().contains("Inhalt"));
}

// The help window opens over the main window but never past its screen's edges, title bar included.
TEST_F(HelpTest, OpensWhollyOnTheOwnersScreen)
{
    QWidget owner;
    owner.show();
    // The available geometry leaves out task bars and docks, so the frame has to fit inside the
    // part of the screen that windows may use.
    const QRect available = owner.screen()->availableGeometry();
    struct Case {
        const char* what;
        QPoint ownerAt;
    };
    // In the corner case the owner's 300x200 frame ends exactly on the available right and bottom
    // edges.
    const Case cases[] = {
        {"owner in the middle", available.center() - QPoint(150, 100)},
        {"owner in the bottom right corner", available.bottomRight() - QPoint(299, 199)},
        {"owner partly off the top left", available.topLeft() - QPoint(100, 100)},
    };
    for (const Case& c : cases) {
        owner.setGeometry(QRect(c.ownerAt, QSize(300, 200)));
        ASSERT_TRUE(help::WinHelp(&owner, file, help::HELP_CONTENTS, 0));
        QApplication::processEvents(); // the window system reports where the frame went
        QWidget* helpWindow = help::HelpBrowser()->window();
        const QRect frame = helpWindow->frameGeometry();
        EXPECT_TRUE(available.contains(frame)) << c.what;
        // The size stays 560x480 in every case, so the window is moved to fit the screen and never
        // shrunk.
        EXPECT_EQ(helpWindow->size(), QSize(560, 480)) << c.what;
        // As near the owner's centre as the screen allows.
        const QRect ownerFrame = owner.frameGeometry();
        const QPoint wanted = ownerFrame.center();
        // The expected centre is the owner's centre, clamped to the range where half the frame
        // still fits on each side; the tolerance of 1 allows for integer halving, for example with
        // a frame 561 wide.
        EXPECT_NEAR(frame.center().x(), std::clamp(wanted.x(), available.left() + frame.width() / 2,
                                                   available.right() - frame.width() / 2), 1) << c.what;
        EXPECT_NEAR(frame.center().y(), std::clamp(wanted.y(), available.top() + frame.height() / 2,
                                                   available.bottom() - frame.height() / 2), 1) << c.what;
        // Quitting after each case makes the next case open and place a new window.
        help::WinHelp(&owner, file, help::HELP_QUIT, 0);
    }
}

TEST_F(HelpTest, OtherCommandsAreNotUnderstood)
{
    // Command 1 is not one that is handled: the call fails and creates no window.
    EXPECT_FALSE(help::WinHelp(nullptr, file, 1, 0));
    EXPECT_EQ(help::HelpBrowser(), nullptr);
}

} // namespace
