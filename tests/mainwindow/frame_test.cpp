/*
 * Drives the main window's frame: progress messages sent to its handle, the quit prompt from both
 * the close button and the quit picture, the help and about pictures, and the sizing of each tab's
 * scroll box and zoomed view. The fixture owns `form`; AnswerMessageBoxes answers every message
 * box with one button and records each call in `boxes`. The tab-resize handlers publish the view's
 * client size in the shared ViewClientWidth and ViewClientHeight, which the tests read after each
 * resize.
 */
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScrollArea>
#include <QTabWidget>
#include <QTextBrowser>

#include "main_form_fixture.h"
#include "mainwindow/about_box.h"
#include "mainwindow/help_file.h"
#include "mainwindow/image/depth_down_form.h"
#include "mainwindow/view_size.h"
#include "platform/help/help.h"
#include "platform/messages/window_messages.h"
#include "platform/vcl/paint_box.h"
#include "platform/vcl/picture_button.h"
#include "platform/vcl/spin_edit.h"

TEST_F(MainFormTest, ProgressReportsGoIntoBothBarsAndStay)
{
    // WM_USER carries the percentage in wParam and sets both bars to it.
    msg::SendMessage(form->Handle(), gdi::WM_USER, 30, 0);
    EXPECT_EQ(form->ShowProzent->value(), 30);
    EXPECT_EQ(form->ProRetusche->value(), 30);
    msg::SendMessage(form->Handle(), gdi::WM_USER, 80, 0);
    EXPECT_EQ(form->ShowProzent->value(), 80);
    EXPECT_EQ(form->ProRetusche->value(), 80);
    // WM_USER + 1 is a different message and leaves the bar at its last value, 80.
    msg::SendMessage(form->Handle(), gdi::WM_USER + 1, 10, 0);
    EXPECT_EQ(form->ShowProzent->value(), 80);
}

TEST_F(MainFormTest, CancelledQuitPromptKeepsTheWindow)
{
    // Cancel refuses the quit, so close() returns false, the window stays visible and the picture
    // is not freed.
    AnswerMessageBoxes(vcl::IDCANCEL);
    form->show();
    const std::uint8_t* bits = form->Dib.Bits;
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->Dib.Bits, bits);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Hiermit beenden Sie Murvello 2.1");
    EXPECT_EQ(boxes[0].caption, "Programm beenden");
    EXPECT_EQ(boxes[0].buttons, vcl::MsgButtons::OkCancel);
    EXPECT_EQ(boxes[0].icon, vcl::MsgIcon::Information);
}

TEST_F(MainFormTest, QuitPictureAsksTheSamePromptAndOkCloses)
{
    // Fakes a half-finished click on the quit picture (the pressed image shown, the normal one
    // hidden, the flag set) so the test can see the handler undo all three after OK closes the
    // window.
    AnswerMessageBoxes(vcl::IDOK);
    form->show();
    form->EndeBtnDown->show();
    form->EndeBtn->hide();
    form->EndeBtnPressed = true;
    form->QuitBtnClick(form->EndeBtn);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Hiermit beenden Sie Murvello 2.1");
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(form->EndeBtnPressed);
    EXPECT_FALSE(form->EndeBtn->isHidden());
    EXPECT_TRUE(form->EndeBtnDown->isHidden());
}

TEST_F(MainFormTest, HelpOpensTheContentsOfTheProgramFoldersFileAndClosingQuitsIt)
{
    form->HilfeBtn2->show();
    form->HilfeBtnPressed = true;
    // The click clears the pressed flag, hides the pressed image and opens the help browser;
    // closing the window later must close that browser too.
    form->HelpBtnClick(form->HilfeBtn);
    EXPECT_FALSE(form->HilfeBtnPressed);
    EXPECT_TRUE(form->HilfeBtn2->isHidden());
    ASSERT_NE(help::HelpBrowser(), nullptr);
    EXPECT_EQ(ApplicationHelpFile(), ProgramFolder() + "murvel2.hlp");
    AnswerMessageBoxes(vcl::IDOK);
    form->show();
    form->close();
    EXPECT_EQ(help::HelpBrowser(), nullptr);
}

TEST_F(MainFormTest, AboutPictureShowsTheAboutBoxModally)
{
    TAboutBox about;
    // AboutBox is a global that the click shows; it points at a stack dialog only for the call and
    // is reset straight after, so no pointer to it outlives the test.
    AboutBox = &about;
    QDialog* shown = nullptr;
    // The responder takes the place of the modal run, records which dialog was shown and reports
    // it as accepted.
    vcl::SetModalResponder([&shown](QDialog& dialog) {
        shown = &dialog;
        return true;
    });
    form->ueberbtnPressed = true;
    form->AboutBitBtnClick(form->ueberbtn);
    AboutBox = nullptr;
    EXPECT_EQ(shown, &about);
    EXPECT_FALSE(form->ueberbtnPressed);
    EXPECT_EQ(about.windowTitle(), "Info");
    EXPECT_EQ(about.size(), QSize(298, 213));
    EXPECT_EQ(about.ProductName->text(), "Murvello");
    EXPECT_TRUE(about.ProductName->font().bold());
}

TEST(ZoomedViewSize, RoundsHalvesToEven)
{
    // Halves round to even: 341 × 0.5 = 170.5 becomes 170 and 277 × 0.5 = 138.5 becomes 138; at
    // 0.1, 34.1 becomes 34 and 27.7 becomes 28.
    EXPECT_EQ(ZoomedViewSize(0.5, 341, 277), QSize(170, 138));
    EXPECT_EQ(ZoomedViewSize(1.5, 341, 277), QSize(512, 416)); // 511.5 -> 512, 415.5 -> 416
    EXPECT_EQ(ZoomedViewSize(1.0, 341, 277), QSize(341, 277));
    EXPECT_EQ(ZoomedViewSize(0.1, 341, 277), QSize(34, 28));
}

TEST_F(MainFormTest, TabResizeFitsTheScrollBoxAndSizesTheViewByTheZoom)
{
    const struct {
        QWidget* tab;
        QScrollArea* box;
        vcl::PaintBox* view;
        vcl::SpinEdit* zoom;
        void (TMainForm::*resize)();
    } tabs[] = {{form->TabSheet3, form->ScrollBox2, form->VorschauBox, form->ZoomEd, &TMainForm::TabSheet3Resize},
                {form->TabSheet8, form->ScrollBox1, form->PaintBox2, form->ZoomEd2, &TMainForm::TabSheet8Resize},
                {form->TabSheet9, form->ScrollBox3, form->PaintBox3, form->Zoom3ED, &TMainForm::TabSheet9Resize}};
    for (const auto& t : tabs) {
        SCOPED_TRACE(t.tab->objectName().toStdString());
        t.zoom->SetValue(0.5);
        // A 569 × 297 tab gives a box at (216, 8) of 345 × 281, that is the tab minus 224 by 16;
        // the client is the box minus 4 each way, 341 × 277, and zoom 0.5 halves it to 170 × 138.
        t.tab->resize(569, 297);
        ((*form).*t.resize)();
        EXPECT_EQ(t.box->geometry(), QRect(216, 8, 345, 281));
        EXPECT_EQ(ViewClientWidth, 341);
        EXPECT_EQ(ViewClientHeight, 277);
        EXPECT_EQ(t.view->size(), QSize(170, 138));

        t.zoom->SetValue(1.0);
        // At 600 × 330 the box is 376 × 314 and the client 372 × 310, which zoom 1.0 leaves
        // unchanged.
        t.tab->resize(600, 330);
        ((*form).*t.resize)();
        EXPECT_EQ(t.box->size(), QSize(376, 314));
        EXPECT_EQ(ViewClientWidth, 372);
        EXPECT_EQ(ViewClientHeight, 310);
        EXPECT_EQ(t.view->size(), QSize(372, 310));
    }
}

TEST_F(MainFormTest, GrowingTheWindowGrowsTheTabsWithTheirBorderKept)
{
    form->show();
    // Lets the layout run before sizes are read; without it the sizes are the ones before the
    // window was shown.
    QCoreApplication::processEvents();
    const QSize before = form->PageControl1->size();
    // The tabs sit 8 pixels inside Panel6 on each side, 16 in total per axis, and the resize must
    // keep that border.
    EXPECT_EQ(form->Panel6->size() - before, QSize(16, 16));
    form->resize(form->width() + 50, form->height() + 50);
    QCoreApplication::processEvents();
    EXPECT_EQ(form->PageControl1->size(), before + QSize(50, 50));
    EXPECT_EQ(form->PageControl1->pos(), QPoint(8, 8));
}

TEST_F(MainFormTest, ShowingTheRetouchTabSetsTheSharedViewSize)
{
    form->show();
    form->PageControl1->setCurrentWidget(form->TabSheet8);
    QCoreApplication::processEvents();
    // The same arithmetic as the resize test: the tab size minus 224 + 4 wide and 16 + 4 high.
    const QSize client = form->TabSheet8->size() - QSize(224 + 4, 16 + 4);
    EXPECT_EQ(QSize(ViewClientWidth, ViewClientHeight), client);
    EXPECT_EQ(form->PaintBox2->size(), client);
}
