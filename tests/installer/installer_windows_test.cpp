// The three installer windows on the offscreen platform: texts, fonts, places, tab order,
// default button, switching between them, the abort prompt and the damaged list.
#include "installer/install_paths.h"
#include "installer/windows/InstUnit1.h"
#include "installer/windows/StatusUnit.h"
#include "installer/windows/caption_bar.h"
#include "installer/windows/ZielUnit.h"
#include "installer/windows/application_end.h"
#include "installer_fixture.h"
#include "platform/vcl/file_lists.h"
#include "support/fifo_guard.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace {


// Each test builds the three windows from a list read at start-up, inspects them and drives them
// through clicks, closes and key presses; message boxes land in boxes with their text, caption,
// buttons and icon, and answer picks the reply.
class InstallerWindows : public InstallerFixture {
protected:
    void SetUp() override
    {
        InstallerFixture::SetUp();
        // The terminate request is cleared before each test, so applicationTerminated reports only
        // what the test at hand set off; several tests expect it to stay false.
        quillset::clearTerminateRequest();
    }

    void Start()
    {
        // Fields are separated by CRLF, so the lone \n inside the notice stays in one field and
        // reaches Label5 as a line break; the closing 0 gives a list with no entries.
        StartWith(Header() + "Murvello 2.1\r\n/opt/murvello\r\nMurvello\r\nEin Poster\ndrucker.\r\n0\r\n");
    }

    static void Key(QWidget* target, int key)
    {
        // sendEvent delivers the press at once and returns, so its effects are visible to the next
        // assertion; no key release is sent.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &press);
    }
};

TEST_F(InstallerWindows, WelcomeWindowShowsTheList)
{
    Start();
    // Asserted so that a start that already ended stops the test before the window checks.
    ASSERT_FALSE(quillset::applicationTerminated());
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(InstForm->windowTitle(), "Quillset 2.0");
    EXPECT_EQ(InstForm->size(), QSize(427, 283));
    EXPECT_EQ(InstForm->Label1->text(), "Willkommen im Installationsprogramm von");
    EXPECT_EQ(InstForm->Label2->text(), "Murvello 2.1");
    EXPECT_EQ(InstForm->Label3->text(), "Quellverzeichnis:");
    EXPECT_EQ(InstForm->Label4->text(), "Zielverzeichnis:");
    EXPECT_EQ(InstForm->Label5->text(), "Ein Poster\ndrucker.");
    EXPECT_EQ(InstForm->Edit2->text(), "/opt/murvello");
    // The installer's own folder, not the current folder the list came from.
    EXPECT_EQ(InstForm->Edit1->text(), quillset::programFolder(QCoreApplication::applicationFilePath()));
    // Checked against the current folder as well, so a source field filled from the list's folder
    // would fail.
    EXPECT_NE(InstForm->Edit1->text(), QDir::currentPath());
    EXPECT_FALSE(InstForm->Edit1->text().endsWith('/'));
    EXPECT_EQ(InstForm->DurchsBtn->text(), "&Durchsuchen...");
    EXPECT_EQ(InstForm->GoOnBtn->text(), "&Weiter >>>");
    EXPECT_EQ(InstForm->AbortBtn->text(), "A&bbrechen");
    // Each picture has its own grey image for the disabled button.
    for (QPushButton* button : {InstForm->GoOnBtn, InstForm->AbortBtn, InstForm->DurchsBtn}) {
        const QIcon icon = button->icon();
        ASSERT_FALSE(icon.isNull());
        // The same icon is drawn at 16 by 16 in both modes; equal images would mean the disabled
        // button shows the normal picture.
        EXPECT_NE(icon.pixmap(16, 16, QIcon::Normal).toImage(), icon.pixmap(16, 16, QIcon::Disabled).toImage());
    }
}

TEST_F(InstallerWindows, WelcomeWindowFontsAndPlaces)
{
    Start();
    struct Expect {
        QLabel* label;
        int pixels;
        bool bold;
        QColor colour;
    };
    for (const Expect& e : {Expect{InstForm->Label1, 19, true, Qt::black}, Expect{InstForm->Label2, 21, true, QColor(128, 0, 0)},
                            Expect{InstForm->Label3, 13, false, Qt::black}, Expect{InstForm->Label5, 13, false, Qt::black}}) {
        EXPECT_EQ(e.label->font().family(), "Liberation Serif");
        EXPECT_EQ(e.label->font().pixelSize(), e.pixels);
        EXPECT_EQ(e.label->font().bold(), e.bold);
        // QLabel paints its text in the WindowText colour of its palette, so that role carries the
        // colour.
        EXPECT_EQ(e.label->palette().color(QPalette::WindowText), e.colour);
    }
    // Label1 and Label2 run from x 0 across 425 of the window's 427 pixels, while the other
    // controls start at x 8 or 120.
    EXPECT_EQ(InstForm->Label1->geometry(), QRect(0, 8, 425, 20));
    EXPECT_EQ(InstForm->Label2->geometry(), QRect(0, 32, 425, 24));
    EXPECT_EQ(InstForm->Label3->pos(), QPoint(8, 80));
    EXPECT_EQ(InstForm->Label5->geometry(), QRect(8, 192, 409, 41));
    EXPECT_TRUE(InstForm->Label5->wordWrap());
    EXPECT_EQ(InstForm->Edit1->geometry(), QRect(120, 80, 297, 21));
    EXPECT_EQ(InstForm->Edit2->geometry(), QRect(120, 104, 297, 21));
    EXPECT_EQ(InstForm->DurchsBtn->geometry(), QRect(120, 136, 129, 25));
    EXPECT_EQ(InstForm->GoOnBtn->geometry(), QRect(216, 248, 89, 25));
    EXPECT_EQ(InstForm->AbortBtn->geometry(), QRect(320, 248, 97, 25));
    EXPECT_EQ(InstForm->Edit1->font().pixelSize(), 11);
}

// The notice shows every line it can whole: it is never cut through a line, and it stays above
// the buttons.
TEST_F(InstallerWindows, NoticeIsNeverCutThroughALine)
{
    // The non-ASCII bytes are Latin-1, matching QString::fromLatin1 below; the text wraps to a few
    // lines at the label's width of 409.
    const std::string three = "Murvello 2.1 druckt Bilder als Poster \xFC" "ber mehrere Bl\xE4tter. Nach der "
                              "Installation finden Sie das Programm im Men\xFC" " der Anwendungen unter der Gruppe "
                              "Murvello. Viel Spa\xDF!";
    std::string endless;
    // Forty copies of one sentence give a text far taller than the room above the buttons.
    for (int i = 0; i < 40; ++i)
        endless += "Noch ein Satz, der nicht mehr auf die Seite passt. ";
    // Four notices: a short line, a wrapped paragraph, three hard lines and the overlong text,
    // each on a freshly built set of windows.
    for (const std::string& notice : {std::string("Kurz."), three, std::string("eins\nzwei\ndrei"), endless}) {
        StartWith(Header() + "Murvello 2.1\r\n/opt/murvello\r\nMurvello\r\n" + notice + "\r\n0\r\n");
        const QString text = QString::fromLatin1(notice);
        ASSERT_EQ(InstForm->Label5->text(), text);
        const QFontMetrics metrics(InstForm->Label5->font());
        // A width of 409 with height 0 and word wrap yields the height the whole text needs when
        // wrapped to the label's width.
        const int wrapped = metrics.boundingRect(QRect(0, 0, 409, 0), Qt::TextWordWrap, text).height();
        const QRect place = InstForm->Label5->geometry();
        EXPECT_EQ(place.topLeft(), QPoint(8, 192));
        EXPECT_EQ(place.width(), 409);
        EXPECT_GE(place.height(), 41);
        // QRect::bottom is y plus height minus 1, so with the label at y 192 and the buttons at y
        // 248 the label is at most 55 pixels high (192 + 55 - 1 = 246).
        EXPECT_LE(place.bottom(), InstForm->GoOnBtn->y() - 2);
        // A notice that fits gets all the height it needs; one that does not is cut to a whole
        // number of lines, at least three: with 15-pixel lines, 45 pixels rather than some height
        // between two lines.
        if (wrapped <= 3 * metrics.height()) { // three lines fit above the buttons
            EXPECT_GE(place.height(), wrapped) << notice;
        } else {
            EXPECT_EQ(place.height() % metrics.height(), 0) << notice;
            EXPECT_GE(place.height(), 3 * metrics.height()) << notice;
        }
        // The windows are destroyed so the next round's StartWith starts from none.
        quillset::destroyInstallerWindows();
    }
}

// The widgets that Tab visits, from `first` on, once round.
std::vector<QWidget*> TabChain(QWidget* first)
{
    // The start widget is taken as given; the walk goes round the focus chain until it comes back
    // to it, keeping enabled widgets that accept Tab focus, so labels and disabled buttons drop
    // out.
    std::vector<QWidget*> chain{first};
    for (QWidget* w = first->nextInFocusChain(); w != first; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled())
            chain.push_back(w);
    }
    return chain;
}

TEST_F(InstallerWindows, TabOrderAndFirstFocus)
{
    Start();
    // Weiter comes first and the browse button last, after both folder fields.
    EXPECT_EQ(TabChain(InstForm->GoOnBtn), (std::vector<QWidget*>{InstForm->GoOnBtn, InstForm->AbortBtn, InstForm->Edit1,
                                                                 InstForm->Edit2, InstForm->DurchsBtn}));
    // focusWidget is the child that takes focus when the window becomes active, here checked
    // before the window is ever shown.
    EXPECT_EQ(InstForm->focusWidget(), InstForm->GoOnBtn);
    // The target dialog already exists after Start, though it has not been opened.
    EXPECT_EQ(TabChain(ZielForm->OkBtn), (std::vector<QWidget*>{ZielForm->OkBtn, ZielForm->AbortBtn,
                                                              ZielForm->DirectoryListBox1, ZielForm->DriveComboBox1}));
}

TEST_F(InstallerWindows, EnterPressesWeiterAndEscapePressesNothing)
{
    Start();
    // Shown first, so that Escape closing the window would show in isVisible below.
    InstForm->show();
    EXPECT_TRUE(InstForm->GoOnBtn->isDefault());
    // Escape goes to Edit2, where the user would be typing; nothing may close, prompt or end.
    Key(InstForm->Edit2, Qt::Key_Escape);
    EXPECT_TRUE(InstForm->isVisible());
    EXPECT_TRUE(boxes.empty());
    EXPECT_FALSE(quillset::applicationTerminated());

    // The list has no entries: the run makes the target folder and ends with its message.
    InstForm->Edit2->setText(root.filePath("ziel"));
    // Return in the field triggers the default Weiter button, which runs the whole empty
    // installation at once.
    Key(InstForm->Edit2, Qt::Key_Return);
    ASSERT_EQ(boxes.size(), 1u);
    // With no entries the only box is the final message, with no prompt before it.
    EXPECT_EQ(boxes[0].text, "Die Installation wurde abgeschloßen.");
    EXPECT_TRUE(QFileInfo(root.filePath("ziel")).isDir());
    EXPECT_TRUE(quillset::applicationTerminated());
}

TEST_F(InstallerWindows, AbortPromptCancelLeavesAllAsItWas)
{
    Start();
    InstForm->show();
    InstForm->Edit2->setText("/von/hand");
    // Every box gets Cancel as its reply, as if the user turned the prompt down.
    answer = [](const vcl::MessageBoxCall&) { return int(vcl::IDCANCEL); };
    InstForm->AbortBtn->click();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Hiermit brechen Sie die Installation ab!");
    EXPECT_EQ(boxes[0].caption, "Installation abbrechen");
    EXPECT_EQ(boxes[0].buttons, vcl::MsgButtons::OkCancel);
    EXPECT_EQ(boxes[0].icon, vcl::MsgIcon::Information);
    EXPECT_FALSE(quillset::applicationTerminated());
    EXPECT_TRUE(InstForm->isVisible());
    // The typed target survives the prompt: cancelling resets nothing.
    EXPECT_EQ(InstForm->Edit2->text(), "/von/hand");
}

TEST_F(InstallerWindows, AbortPromptOkEndsTheProgram)
{
    Start();
    InstForm->show();
    // No reply is set here, and the test expects the fixture's default reply to count as OK.
    InstForm->AbortBtn->click();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(quillset::applicationTerminated());
}

TEST_F(InstallerWindows, CloseBoxOfWelcomeWindowEndsWithoutPrompt)
{
    Start();
    InstForm->show();
    // Closing by the window's close box ends the run at once, unlike Abbrechen, which asks first.
    InstForm->close();
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(quillset::applicationTerminated());
}

TEST_F(InstallerWindows, DamagedListIsReportedAndEndsTheProgram)
{
    StartWith(Header() + "P\r\nT\r\nG\r\nN\r\n1\r\nnur.exe\r\nTitel\r\n"); // nothing after the last title
    // The count of 1 asks for one entry; its file name and title are there but the list ends after
    // them, which the reader takes as damage, and the report is the only box.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Die Datei Install.log ist defekt! Die Installation muß abgebrochen werden!");
    EXPECT_EQ(boxes[0].caption, "Installation abbgebrochen!");
    EXPECT_EQ(boxes[0].buttons, vcl::MsgButtons::Ok);
    EXPECT_EQ(boxes[0].icon, vcl::MsgIcon::Information);
    EXPECT_TRUE(quillset::applicationTerminated());
    // The other two windows are still made, as at start-up.
    EXPECT_NE(ZielForm, nullptr);
    EXPECT_NE(StatusForm, nullptr);
}

TEST_F(InstallerWindows, AFifoNamedInstallLogIsReportedAsDamagedAndEndsTheProgram)
{
    // A FIFO opened for reading blocks until a writer opens it; named like the list, it must be
    // reported rather than waited on.
    testsupport::MakeFifo(QFile::encodeName(Dist("Install.log")).toStdString());
    // The list is read from the current folder, so the run starts in Dist, where the FIFO lies.
    ASSERT_TRUE(QDir::setCurrent(Dist()));
    // ReturnsWithoutAWriter expects createInstallerWindows to come back while no one has opened
    // the FIFO for writing.
    EXPECT_TRUE(testsupport::ReturnsWithoutAWriter("Install.log", [] { quillset::createInstallerWindows(); }));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Die Datei Install.log ist defekt! Die Installation muß abgebrochen werden!");
    EXPECT_TRUE(quillset::applicationTerminated());
}

TEST_F(InstallerWindows, TargetDialogOkTakesTheStartUpFolder)
{
    Start();
    InstForm->show();
    // Browsing swaps the windows: the welcome window hides while the target dialog shows.
    InstForm->DurchsBtn->click();
    EXPECT_FALSE(InstForm->isVisible());
    EXPECT_TRUE(ZielForm->isVisible());
    EXPECT_EQ(ZielForm->windowTitle(), "Zielverzeichnis wählen");
    EXPECT_EQ(ZielForm->size(), QSize(272, 277));
    EXPECT_EQ(ZielForm->DirectoryListBox1->geometry(), QRect(8, 8, 257, 201));
    EXPECT_EQ(ZielForm->DriveComboBox1->geometry(), QRect(120, 216, 145, 19));
    EXPECT_EQ(ZielForm->OkBtn->geometry(), QRect(24, 248, 105, 25));
    EXPECT_EQ(ZielForm->AbortBtn->geometry(), QRect(136, 248, 104, 25));
    EXPECT_EQ(ZielForm->OkBtn->text(), "&Ok");
    EXPECT_TRUE(ZielForm->OkBtn->isDefault());

    // OK without any choice takes the folder the list box opened on, the current folder Dist;
    // paths are compared in canonical form, with symbolic links resolved.
    ZielForm->OkBtn->click();
    EXPECT_EQ(ChosenDir, QDir(Dist()).canonicalPath());
    // The chosen folder is also written into the target field.
    EXPECT_EQ(InstForm->Edit2->text(), ChosenDir);
    EXPECT_FALSE(ZielForm->isVisible());
    EXPECT_TRUE(InstForm->isVisible());
}

TEST_F(InstallerWindows, TargetDialogAbortAndCloseBoxKeepTheTypedTarget)
{
    Start();
    InstForm->show();
    InstForm->Edit2->setText("/von/hand");
    // Three ways out: the Abbrechen button, the window's close box and the Escape key.
    for (const auto& leave : {std::function<void()>([] { ZielForm->AbortBtn->click(); }),
                             std::function<void()>([] { ZielForm->close(); }),
                             std::function<void()>([this] { Key(ZielForm->OkBtn, Qt::Key_Escape); })}) {
        InstForm->DurchsBtn->click();
        ASSERT_TRUE(ZielForm->isVisible());
        leave();
        // Only Escape can leave the dialog visible; Abbrechen then closes it, so that each round
        // checks the same end state.
        const bool escaped = ZielForm->isVisible();
        if (escaped) {
            // Escape presses nothing: the dialog stays until a button leaves it.
            ZielForm->AbortBtn->click();
        }
        EXPECT_FALSE(ZielForm->isVisible());
        EXPECT_TRUE(InstForm->isVisible());
        EXPECT_EQ(InstForm->Edit2->text(), "/von/hand");
    }
    // None of the three ways sets ChosenDir.
    EXPECT_TRUE(ChosenDir.isEmpty());
    EXPECT_FALSE(quillset::applicationTerminated());
}

TEST_F(InstallerWindows, TargetDialogKeepsItsFolderBetweenOpenings)
{
    Start();
    // Made after Start, so the dialog has a subfolder to move into.
    ASSERT_TRUE(QDir(Dist()).mkdir("unter"));
    InstForm->show();
    InstForm->DurchsBtn->click();
    ASSERT_TRUE(ZielForm->DirectoryListBox1->SetDirectory(Dist("unter")));
    // The dialog is left by Abbrechen, yet reopening finds the list box still in the subfolder,
    // and OK then takes it.
    ZielForm->AbortBtn->click();
    InstForm->DurchsBtn->click();
    EXPECT_EQ(ZielForm->DirectoryListBox1->Directory(), QDir(Dist("unter")).canonicalPath());
    ZielForm->OkBtn->click();
    EXPECT_EQ(InstForm->Edit2->text(), QDir(Dist("unter")).canonicalPath());
}

TEST_F(InstallerWindows, DriveChangeMovesTheFolderList)
{
    Start();
    // The last readable drive other than the current one is chosen; a machine with a single mount
    // has none and the test is skipped.
    const QStringList drives = vcl::MountedDrives();
    const QString current = ZielForm->DirectoryListBox1->Drive();
    QString other;
    for (const QString& d : drives) {
        if (d != current && QFileInfo(d).isReadable())
            other = d;
    }
    if (other.isEmpty())
        GTEST_SKIP() << "one drive only";
    // Setting the drive on the combo box must move the folder list to the same drive.
    ZielForm->DriveComboBox1->SetDrive(other);
    EXPECT_EQ(ZielForm->DirectoryListBox1->Drive(), other);
}

TEST_F(InstallerWindows, StatusWindowHasNoCloseBoxAndCannotBeClosed)
{
    Start();
    EXPECT_EQ(StatusForm->windowTitle(), "Programm wird installiert...");
    // Without a frame the window's own size includes the caption, so the size is checked on the
    // client area.
    EXPECT_EQ(StatusForm->ClientArea->size(), QSize(384, 157));
    EXPECT_FALSE(StatusForm->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(StatusForm->windowFlags() & Qt::WindowSystemMenuHint);
    // Window managers that give every framed window a close button frame this one not at all:
    // it shows its title in a caption of its own, above the client area.
    EXPECT_TRUE(StatusForm->windowFlags() & Qt::FramelessWindowHint);
    const auto* caption = StatusForm->findChild<quillset::CaptionBar*>();
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->width(), StatusForm->ClientArea->width());
    // bottom plus 1 is the first row below the caption: the client area starts right under it,
    // with no gap or overlap.
    EXPECT_EQ(caption->geometry().bottom() + 1, StatusForm->ClientArea->y());
    EXPECT_TRUE(StatusForm->rect().contains(StatusForm->ClientArea->geometry()));
    // All six controls sit in the client area, so their places, such as those of the progress bars
    // below, count from its top left and not from the caption's.
    for (QWidget* control : std::initializer_list<QWidget*>{StatusForm->Label1, StatusForm->Label4, StatusForm->Label2,
                                                            StatusForm->ProgressBar1, StatusForm->Label3,
                                                            StatusForm->ProgressBar2})
        EXPECT_EQ(control->parentWidget(), StatusForm->ClientArea);
    EXPECT_EQ(StatusForm->Label1->text(), "Das Programm wird kopiert...");
    EXPECT_EQ(StatusForm->Label1->font().pixelSize(), 16);
    EXPECT_EQ(StatusForm->Label4->text(), "Dateiname");
    EXPECT_EQ(StatusForm->Label2->text(), "Aktuelle Datei:");
    EXPECT_EQ(StatusForm->Label3->text(), "Insgesamt:");
    EXPECT_EQ(StatusForm->ProgressBar1->geometry(), QRect(128, 96, 241, 16));
    EXPECT_EQ(StatusForm->ProgressBar2->geometry(), QRect(128, 128, 238, 16));
    EXPECT_EQ(StatusForm->ProgressBar1->maximum(), 100);
    EXPECT_EQ(StatusForm->ProgressBar2->value(), 0);
    // The client names the ProgMan service and leaves the topic empty.
    EXPECT_EQ(StatusForm->DDEClient.DdeService(), "ProgMan");
    EXPECT_TRUE(StatusForm->DDEClient.DdeTopic().isEmpty());
    StatusForm->show();
    // A close request after show leaves the window visible: the window turns closing down.
    StatusForm->close();
    EXPECT_TRUE(StatusForm->isVisible());
}

} // namespace
