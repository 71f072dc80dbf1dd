/*
 * Wires the main window's controls to its handler methods, passing the sending control as the
 * handler's first argument. Picture buttons get three mouse handlers and a click handler, all
 * given the pair's normal face as sender. The loading lists are tied to one another, and check
 * boxes, spin edits, paint boxes and a radio button are bound through lambdas. The other tabs are
 * wired by six Connect calls at the end. Each Qt connection made here adds up, so a second call
 * would run those handlers twice per event.
 */
#include <QLabel>

#include "mainwindow/main_form.h"
#include "platform/vcl/check_box.h"
#include "platform/vcl/file_lists.h"
#include "platform/vcl/paint_box.h"
#include "platform/vcl/picture_button.h"
#include "platform/vcl/spin_edit.h"

// Binds the controls' events to the handlers, as the window's description names them.
void TMainForm::ConnectEvents()
{
    // This window's event filter receives events for these five widgets before the widgets
    // themselves do.
    for (QObject* watched : {static_cast<QObject*>(Panel6), static_cast<QObject*>(TabSheet3),
                             static_cast<QObject*>(TabSheet8), static_cast<QObject*>(TabSheet9),
                             static_cast<QObject*>(RxLabel25)})
        watched->installEventFilter(this);

    // The picture buttons: three mouse handlers on the normal face and a click handler.
    using Down = void (TMainForm::*)(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int);
    using Move = void (TMainForm::*)(QObject*, Qt::KeyboardModifiers, int, int);
    using Up = Down;
    // The face pointer is taken once, here, so every handler of a pair gets the normal face as its
    // sender.
    auto bind = [this](vcl::PictureButton* pair, Down down, Move move, Up up, void (TMainForm::*click)(QObject*)) {
        QObject* face = pair->Normal();
        // The move lambda drops the button argument, since the move handlers take none.
        vcl::ConnectPictureButton(
            *pair,
            [this, face, down](Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y) { (this->*down)(face, b, s, x, y); },
            [this, face, move](Qt::MouseButton, Qt::KeyboardModifiers s, int x, int y) { (this->*move)(face, s, x, y); },
            [this, face, up](Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y) { (this->*up)(face, b, s, x, y); },
            [this, face, click] {
                // A null click member is skipped, although every bind call below passes one.
                if (click)
                    (this->*click)(face);
            });
    };
    // A click handler need not share its button's name: EndeBtnPair runs QuitBtnClick, and
    // ueberbtnPair runs AboutBitBtnClick.
    bind(EndeBtnPair, &TMainForm::EndeBtnMouseDown, &TMainForm::EndeBtnMouseMove, &TMainForm::EndeBtnMouseUp,
         &TMainForm::QuitBtnClick);
    bind(HilfeBtnPair, &TMainForm::HilfeBtnMouseDown, &TMainForm::HilfeBtnMouseMove, &TMainForm::HilfeBtnMouseUp,
         &TMainForm::HelpBtnClick);
    bind(ueberbtnPair, &TMainForm::ueberbtnMouseDown, &TMainForm::ueberbtnMouseMove, &TMainForm::ueberbtnMouseUp,
         &TMainForm::AboutBitBtnClick);
    bind(GoBtn1Pair, &TMainForm::GoBtn1MouseDown, &TMainForm::GoBtn1MouseMove, &TMainForm::GoBtn1MouseUp,
         &TMainForm::PrintBtnClick);
    bind(GoBtn2Pair, &TMainForm::GoBtn2MouseDown, &TMainForm::GoBtn2MouseMove, &TMainForm::GoBtn2MouseUp,
         &TMainForm::PassDruckClick);
    bind(SetupBtnPair, &TMainForm::SetupBtnMouseDown, &TMainForm::SetupBtnMouseMove, &TMainForm::SetupBtnMouseUp,
         &TMainForm::BitBtn3Click);
    bind(TSetupBtnPair, &TMainForm::TSetupBtnMouseDown, &TMainForm::TSetupBtnMouseMove,
         &TMainForm::TSetupBtnMouseUp, &TMainForm::TSetupBtnClick);
    bind(ScanBtnPair, &TMainForm::ScanBtnMouseDown, &TMainForm::ScanBtnMouseMove, &TMainForm::ScanBtnMouseUp,
         &TMainForm::ScanBtnClick);

    // Loading.
    DriveComboBox1->SetDirList(DirectoryListBox1);
    // The drive box is tied to the folder list, and both the folder list and the filter box are
    // tied to the one file list.
    DirectoryListBox1->SetFileList(FileListBox1);
    FilterComboBox1->SetFileList(FileListBox1);
    // Each lambda passes the control itself, because the handlers take their sender as the first
    // argument.
    connect(FileListBox1, &vcl::FileListBox::DblClick, this, [this] { FileListBox1DblClick(FileListBox1); });
    connect(FileListBox1, &vcl::FileListBox::KeyDown, this, [this](int key, Qt::KeyboardModifiers shift) {
        FileListBox1KeyDown(FileListBox1, key, shift);
    });
    connect(PaintBox1, &vcl::PaintBox::Paint, this, [this] { PaintBox1Paint(PaintBox1); });

    // Poster options, paper format and layout.
    for (vcl::CheckBox* box : {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6, CheckBox8,
                               CheckBox9, CheckBox10, KrShowCheck})
        connect(box, &vcl::CheckBox::Click, this, [this, box] { UpdateOptions(box); });
    // Both margin edits share KrandxlEdChange, each passing itself as the sender.
    for (vcl::SpinEdit* edit : {KrandxlEd, KrandylEd})
        connect(edit, &vcl::SpinEdit::Change, this, [this, edit] { KrandxlEdChange(edit); });
    connect(BreitEd, &vcl::SpinEdit::Change, this, [this] { BreitEdChange(BreitEd); });
    connect(HochEd, &vcl::SpinEdit::Change, this, [this] { HochEdChange(HochEd); });
    connect(IncEd, &vcl::SpinEdit::Change, this, [this] { IncEdChange(IncEd); });
    connect(RadioButton4, &vcl::RadioButton::Click, this, [this] { RadioButton4Click(RadioButton4); });

    // The sheet preview.
    connect(ZoomEd, &vcl::SpinEdit::Change, this, [this] { ZoomEdChange(ZoomEd); });
    connect(VorschauBox, &vcl::PaintBox::Paint, this, [this] { VorschauBoxPaint(VorschauBox); });
    // The preview's mouse-down passes on the button, modifiers and position, with the preview as
    // sender.
    connect(VorschauBox, &vcl::PaintBox::MouseDown, this,
            [this](Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y) { VorschauBoxMouseDown(VorschauBox, b, s, x, y); });

    ConnectColourDepthEvents();
    ConnectRetouchViewEvents();
    ConnectSaveAndBrightnessEvents();
    ConnectFilterAndResizeEvents();
    ConnectPassEvents();
    ConnectScanEvents();
}
