/*
 * Connects PaintBox2's paint and mouse signals, the second zoom edit and five picture buttons to
 * their TMainForm handlers. Each lambda passes the emitting control as Sender.
 */
#include <QPushButton>

#include "mainwindow/main_form.h"
#include "platform/vcl/paint_box.h"
#include "platform/vcl/spin_edit.h"

// Binds the retouch-view controls' events to their handlers.
void TMainForm::ConnectRetouchViewEvents()
{
    connect(PaintBox2, &vcl::PaintBox::Paint, this, [this] { PaintBox2Paint(PaintBox2); });
    connect(PaintBox2, &vcl::PaintBox::MouseDown, this,
            [this](Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y) { PaintBox2MouseDown(PaintBox2, b, s, x, y); });
    // The button argument is dropped, since PaintBox2MouseMove takes only the modifiers and the
    // position.
    connect(PaintBox2, &vcl::PaintBox::MouseMove, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers s, int x, int y) { PaintBox2MouseMove(PaintBox2, s, x, y); });
    connect(PaintBox2, &vcl::PaintBox::MouseUp, this,
            [this](Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y) { PaintBox2MouseUp(PaintBox2, b, s, x, y); });
    connect(ZoomEd2, &vcl::SpinEdit::Change, this, [this] { ZoomEd2Change(ZoomEd2); });

    // Each button is paired with a member-function pointer. The lambda captures both by value,
    // because the loop variables end with each pass, and calls the handler through this.
    for (auto [button, handler] : {std::pair{SchnittBtn, &TMainForm::SchnittBtnClick},
                                   std::pair{FlipHBtn, &TMainForm::FlipHBtnClick},
                                   std::pair{FlipVBtn, &TMainForm::FlipVBtnClick},
                                   std::pair{RotLeftBtn, &TMainForm::RotLeftBtnClick},
                                   std::pair{RotRightBtn, &TMainForm::RotRightBtnClick}})
        connect(button, &QPushButton::clicked, this, [this, button, handler] { (this->*handler)(button); });
}
