/*
 * Each builder creates a Qt or vcl control as a child of the given parent, which then owns it,
 * sets its pixel geometry and designed properties, and returns it. Text boxes and spin edits share
 * a height of 21. The panel and scroll-box builders also create an inner widget and hand it back
 * through a reference parameter, so the caller gets both the container and its content.
 */
#include "mainwindow/form_controls.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QScrollArea>

#include "platform/vcl/paint_box.h"
#include "platform/vcl/spin_edit.h"

QLabel* MakeLabel(QWidget* parent, const QString& text, int left, int top)
{
    auto* label = new QLabel(text, parent);
    label->move(left, top);
    // The label's size comes from its text in the parent's font at the time it is made.
    label->adjustSize();
    return label;
}

QLineEdit* MakeReadOnlyBox(QWidget* parent, int left, int top, int width, const QString& text,
                           const QString& hint)
{
    auto* box = new QLineEdit(text, parent);
    box->setGeometry(left, top, width, 21);
    box->setReadOnly(true);
    // A click still gives the box focus, so its text can be selected and copied.
    box->setFocusPolicy(Qt::ClickFocus);
    box->setToolTip(hint);
    return box;
}

vcl::SpinEdit* MakeSpinEdit(QWidget* parent, int left, int top, int width, const SpinSettings& s,
                            const QString& hint)
{
    auto* edit = new vcl::SpinEdit(parent);
    edit->setGeometry(left, top, width, 21);
    edit->SetRange(s.min, s.max);
    edit->SetDecimals(s.decimals);
    edit->SetIncrement(s.step);
    edit->SetValue(s.value);
    edit->setToolTip(hint);
    return edit;
}

QProgressBar* MakeProgressBar(QWidget* parent, int left, int top, int width, int height,
                              const QString& hint)
{
    auto* bar = new QProgressBar(parent);
    bar->setGeometry(left, top, width, height);
    bar->setRange(0, 100);
    bar->setValue(0);
    // The range of 0 to 100 makes the value a percentage; the bar shows no text.
    bar->setTextVisible(false);
    bar->setToolTip(hint);
    return bar;
}

QFrame* MakePicturePanel(QWidget* parent, int left, int top, int width, int height, QLabel*& image)
{
    auto* panel = new QFrame(parent);
    panel->setGeometry(left, top, width, height);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(1);
    image = new QLabel(panel);
    // The image fills the panel inside its 1-pixel frame, so it is 2 pixels narrower and lower
    // than the panel.
    image->setGeometry(1, 1, width - 2, height - 2);
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return panel;
}

QScrollArea* MakeViewScrollBox(QWidget* tab, vcl::PaintBox*& view, const QString& viewHint)
{
    auto* box = new QScrollArea(tab);
    box->setGeometry(216, 8, 345, 281);
    box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    box->setLineWidth(2);
    // The view keeps its own size, and the scroll box shows scroll bars once the view grows past
    // its inside.
    box->setWidgetResizable(false);
    box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The view is created without a parent; setWidget below makes the scroll box its owner.
    view = new vcl::PaintBox;
    // 341 x 277 is the box less its 2-pixel border on each side: 345 - 4 by 281 - 4.
    view->resize(341, 277);
    view->setToolTip(viewHint);
    box->setWidget(view);
    return box;
}
