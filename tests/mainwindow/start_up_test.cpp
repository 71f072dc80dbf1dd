/*
 * Checks the main form as the MainFormTest fixture builds it: the blank 320 by 200 picture with 8
 * bits per pixel and the boxes that show its size, the starting crop rectangle, offsets and flags,
 * the entries of both filter boxes, and the designed title, tabs, buttons and views. Each test
 * reads the fixture's `form`. One test rebuilds it under another current folder, and the last
 * builds a second TMainForm beside it to show that a new form starts from the same values and
 * becomes the one MainForm points to.
 */
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QTabWidget>
#include <algorithm>

#include "image/dib_access.h"
#include "main_form_fixture.h"
#include "mainwindow/help_file.h"
#include "platform/vcl/file_lists.h"
#include "platform/vcl/paint_box.h"
#include "platform/vcl/picture_button.h"
#include "platform/zelbrix/zelbrix.h"

TEST_F(MainFormTest, StartsWithTheBlankPictureAndItsBoxes)
{
    EXPECT_EQ(DibWidth(form->Dib), 320);
    EXPECT_EQ(DibHeight(form->Dib), 200);
    EXPECT_EQ(DibBitCount(form->Dib), 8);
    EXPECT_NE(form->Dib.Bits, nullptr);
    EXPECT_EQ(form->Breit->text(), "320");
    EXPECT_EQ(form->Hoch->text(), "200");
    // The third box shows 256, which is 2 to the power of the 8 bits checked above, not the bit
    // count itself.
    EXPECT_EQ(form->Tief->text(), "256");
}

TEST_F(MainFormTest, StartStateOfTheFields)
{
    // One less than the size, unlike the reset after a load.
    EXPECT_EQ(form->CropRect.left, 0);
    EXPECT_EQ(form->CropRect.top, 0);
    EXPECT_EQ(form->CropRect.right, 319);
    EXPECT_EQ(form->CropRect.bottom, 199);
    // Every element of PageOff, however many there are, starts at zero.
    EXPECT_TRUE(std::all_of(std::begin(form->PageOff), std::end(form->PageOff), [](auto f) { return f == 0; }));
    EXPECT_EQ(form->FrameDragging, 0);
    EXPECT_FALSE(form->InLayoutUpdate);
    EXPECT_TRUE(form->WidthEditedLast);
    // These two are free variables, not members of the form; 341 by 277 is also the size each
    // scrolled view is checked to have further down.
    EXPECT_EQ(ViewClientWidth, 341);
    EXPECT_EQ(ViewClientHeight, 277);
    // The braced list copies each flag, so the loop checks their values as they stand at this
    // point.
    for (bool pressed : {form->ScanBtnPressed, form->TSetupBtnPressed, form->SetupBtnPressed, form->GoBtn1Pressed,
                         form->GoBtn2Pressed, form->ueberbtnPressed, form->HilfeBtnPressed, form->EndeBtnPressed})
        EXPECT_FALSE(pressed);
}

TEST_F(MainFormTest, FilterBoxListsTheFourteenFiltersFirstSelected)
{
    // An assertion, so that the item reads below never run against a shorter list.
    ASSERT_EQ(form->FilterComboBox->count(), 14);
    EXPECT_EQ(form->FilterComboBox->currentIndex(), 0);
    EXPECT_EQ(form->FilterComboBox->currentText(), "Weichzeichnen");
    EXPECT_EQ(form->FilterComboBox->itemText(3), "Schärfen");
    EXPECT_EQ(form->FilterComboBox->itemText(13), "Emboss vertikal");
}

TEST_F(MainFormTest, FileTypeBoxOffersTheLibrarysOpenFilter)
{
    // The file type box takes its filter from the image library's open filter, read as UTF-8,
    // holds at least one entry and starts on the first.
    EXPECT_EQ(form->FilterComboBox1->Filter(), QString::fromUtf8(GetDIBOpenFilter()));
    EXPECT_GT(form->FilterComboBox1->count(), 0);
    EXPECT_EQ(form->FilterComboBox1->currentIndex(), 0);
}

TEST_F(MainFormTest, HelpFileIsInTheProgramFolderWhateverTheCurrentFolder)
{
    // The form is rebuilt while the temporary folder is current, and the old folder is restored
    // before the check; a help path taken from the current folder would then point into the
    // temporary folder instead of the program's.
    const QString before = QDir::currentPath();
    QDir::setCurrent(QDir::tempPath());
    form.reset();
    form = std::make_unique<TMainForm>();
    QDir::setCurrent(before);
    EXPECT_EQ(ApplicationHelpFile(), QCoreApplication::applicationDirPath() + "/murvel2.hlp");
}

TEST_F(MainFormTest, WindowTabsAndBottomBar)
{
    EXPECT_EQ(form->windowTitle(), "Murvello 2.1");
    EXPECT_EQ(form->size(), QSize(622, 410));
    const QStringList captions = {"Motiv laden", "Scannen", "Retuschieren", "Einstellungen",
                                  "Druckgröße", "Drucken", "Paßbilder"};
    // Asserted so that the loop below never asks for a tab index past the count.
    ASSERT_EQ(form->PageControl1->count(), captions.size());
    for (int i = 0; i < captions.size(); ++i) {
        EXPECT_EQ(form->PageControl1->tabText(i), captions[i]);
        EXPECT_FALSE(form->PageControl1->tabIcon(i).isNull());
    }
    EXPECT_EQ(form->PageControl1->currentIndex(), 0);
    EXPECT_EQ(form->PageControl1->geometry(), QRect(8, 8, 606, 353));
    EXPECT_EQ(form->Panel7->height(), 41);
    EXPECT_EQ(form->Panel8->width(), 342);
}

// Designed place of every picture button, with its pressed face at the same place.
TEST_F(MainFormTest, PictureButtonsAtTheirPlaces)
{
    const struct {
        vcl::PictureFace* normal;
        vcl::PictureFace* pressed;
        QRect place;
        const char* hint;
    } pairs[] = {
        {form->EndeBtn, form->EndeBtnDown, {233, 4, 101, 30}, "Hiermit verlassen Sie das Programm"},
        {form->HilfeBtn, form->HilfeBtn2, {129, 4, 101, 30}, "Klicken Sie hier, falls Sie Hilfe benötigen"},
        {form->ueberbtn, form->ueberBtn2, {25, 4, 101, 30}, "Informationen über das Programm"},
        {form->GoBtn1, form->GoBtn1Down, {216, 239, 101, 30}, "Startet den Druckvorgang!"},
        {form->GoBtn2, form->GoBtn2Down, {8, 263, 101, 30}, "Startet den Druckvorgang!"},
        {form->SetupBtn, form->SetupBtnDown, {12, 131, 82, 35},
         "Klicken Sie hier, um einen anderen Drucker oder ein anderes Papierformat zu wählen"},
        {form->TSetupBtn, form->TsetupBtnDown, {340, 119, 115, 35},
         "Klicken Sie hier, um das Gerät zu wählen, von dem das Bild geholt werden soll"},
        {form->ScanBtn, form->ScanBtnDown, {340, 167, 115, 35},
         "Klicken Sie hier, um das Benutzerinterface des Gerätes zu starten"},
    };
    for (const auto& pair : pairs) {
        // Every failure in this pass reports the hint, which tells which of the eight pairs it
        // was.
        SCOPED_TRACE(pair.hint);
        EXPECT_EQ(pair.normal->geometry(), pair.place);
        EXPECT_EQ(pair.pressed->geometry(), pair.place);
        EXPECT_EQ(pair.normal->toolTip(), QString::fromUtf8(pair.hint));
        EXPECT_EQ(pair.pressed->toolTip(), QString::fromUtf8(pair.hint));
        // Only the normal face must be visible; of the pressed faces, just those of EndeBtn and
        // HilfeBtn are checked to start hidden.
        EXPECT_FALSE(pair.normal->isHidden());
    }
    EXPECT_TRUE(form->EndeBtnDown->isHidden());
    EXPECT_TRUE(form->HilfeBtn2->isHidden());
    EXPECT_EQ(form->Panel8->geometry().size(), QSize(342, 41));
}

TEST_F(MainFormTest, ScrolledViewsStartAtTheirDesignedSize)
{
    for (vcl::PaintBox* view : {form->PaintBox2, form->VorschauBox, form->PaintBox3})
        EXPECT_EQ(view->size(), QSize(341, 277));
}

TEST_F(MainFormTest, ASecondWindowStartsTheSame)
{
    // The first form's fields are changed before the second is built, so start values seen on the
    // second cannot have come from the first.
    form->PageOff[7] = 1;
    form->CropRect = {1, 2, 3, 4};
    TMainForm second;
    // Constructing a form points the global MainForm at the newest one.
    EXPECT_EQ(MainForm, &second);
    EXPECT_EQ(second.PageOff[7], 0);
    EXPECT_EQ(second.CropRect.right, 319);
    EXPECT_NE(second.Handle(), form->Handle());
    EXPECT_EQ(second.FilterComboBox->count(), 14);
}
