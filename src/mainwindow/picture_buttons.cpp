/*
 * Swaps each picture button's normal and pressed faces as the mouse is pressed, moved and
 * released. A bool per button records whether a press on it is under way. The macro stamps out the
 * same three handlers for each of the eight face pairs. ResetPictureButton, which click handlers
 * also call, puts the resting face back and ends the press.
 */
#include "mainwindow/main_form.h"
#include "platform/vcl/picture_button.h"

// The three mouse handlers of a picture button, the same for every pair: the pressed face shows
// from the press until the release, but only while the pointer is over the button.
namespace {

// Raising the flag is what lets followPointer react to later moves; before a press, moves change
// nothing.
void pressFace(vcl::PictureFace* normal, vcl::PictureFace* pressed, bool& flag)
{
    pressed->show();
    normal->hide();
    flag = true;
}

// Moves with no press begun on this button leave both faces as they are.
void followPointer(vcl::PictureFace* normal, vcl::PictureFace* pressed, bool flag, int x, int y)
{
    if (!flag)
        return;
    // Coordinates are relative to the normal face, with the right and bottom edges exclusive: for
    // a face 40 wide, x = 39 is inside and x = 40 is already outside.
    const bool outside = x < 0 || x >= normal->width() || y < 0 || y >= normal->height();
    if (outside) {
        normal->show();
        pressed->hide();
    } else {
        pressed->show();
        normal->hide();
    }
}

} // namespace

// Clearing the flag stops the tracking, so moves after this swap no faces until the next press.
void TMainForm::ResetPictureButton(vcl::PictureFace* normal, vcl::PictureFace* pressed, bool& pressedFlag)
{
    normal->show();
    pressed->hide();
    pressedFlag = false;
}

// Name gives the handler prefix; Normal and Pressed must be TMainForm face members, and Flag a
// bool member that the three generated handlers share.
#define PICTURE_BUTTON_HANDLERS(Name, Normal, Pressed, Flag)                                          \
    void TMainForm::Name##MouseDown(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int)         \
    {                                                                                                  \
        pressFace(Normal, Pressed, Flag);                                                              \
    }                                                                                                  \
    void TMainForm::Name##MouseMove(QObject*, Qt::KeyboardModifiers, int X, int Y)                     \
    {                                                                                                  \
        followPointer(Normal, Pressed, Flag, X, Y);                                                    \
    }                                                                                                  \
    void TMainForm::Name##MouseUp(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int)           \
    {                                                                                                  \
        ResetPictureButton(Normal, Pressed, Flag);                                                     \
    }

// On every row the first two arguments are the same; only the pressed face and its flag differ.
PICTURE_BUTTON_HANDLERS(EndeBtn, EndeBtn, EndeBtnDown, EndeBtnPressed)
PICTURE_BUTTON_HANDLERS(HilfeBtn, HilfeBtn, HilfeBtn2, HilfeBtnPressed)
PICTURE_BUTTON_HANDLERS(ueberbtn, ueberbtn, ueberBtn2, ueberbtnPressed)
PICTURE_BUTTON_HANDLERS(GoBtn1, GoBtn1, GoBtn1Down, GoBtn1Pressed)
PICTURE_BUTTON_HANDLERS(GoBtn2, GoBtn2, GoBtn2Down, GoBtn2Pressed)
PICTURE_BUTTON_HANDLERS(SetupBtn, SetupBtn, SetupBtnDown, SetupBtnPressed)
PICTURE_BUTTON_HANDLERS(TSetupBtn, TSetupBtn, TsetupBtnDown, TSetupBtnPressed)
PICTURE_BUTTON_HANDLERS(ScanBtn, ScanBtn, ScanBtnDown, ScanBtnPressed)
