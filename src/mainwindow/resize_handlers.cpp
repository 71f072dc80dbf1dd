#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>

#include "mainwindow/main_form.h"
#include "mainwindow/view_size.h"
#include "platform/vcl/paint_box.h"
#include "platform/vcl/spin_edit.h"

// The tabs keep an 8-pixel border all round inside Panel6.
void TMainForm::Panel6Resize()
{
    PageControl1->resize(Panel6->width() - 16, Panel6->height() - 16);
}

// Fits the tab's scroll box, takes its client size as the shared view size and sizes the view.
void TMainForm::FitTabView(QWidget* tab, QScrollArea* box, QWidget* view, vcl::SpinEdit* zoom)
{
    box->resize(tab->width() - box->x() - 8, tab->height() - box->y() - 8);
    // The client area is the inside of the border less the scroll bars shown at this moment;
    // computed here, since a box on a hidden tab lays out its bars only when it is shown.
    const int frame = box->frameWidth();
    int clientWidth = box->width() - 2 * frame;
    int clientHeight = box->height() - 2 * frame;
    if (box->verticalScrollBar()->isVisibleTo(box))
        clientWidth -= box->verticalScrollBar()->sizeHint().width();
    if (box->horizontalScrollBar()->isVisibleTo(box))
        clientHeight -= box->horizontalScrollBar()->sizeHint().height();
    ViewClientWidth = clientWidth;
    ViewClientHeight = clientHeight;
    view->resize(ZoomedViewSize(zoom->Value(), ViewClientWidth, ViewClientHeight));
}

void TMainForm::TabSheet3Resize() { FitTabView(TabSheet3, ScrollBox2, VorschauBox, ZoomEd); }

void TMainForm::TabSheet8Resize() { FitTabView(TabSheet8, ScrollBox1, PaintBox2, ZoomEd2); }

void TMainForm::TabSheet9Resize() { FitTabView(TabSheet9, ScrollBox3, PaintBox3, Zoom3ED); }
