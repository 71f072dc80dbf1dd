/*
 * Builds an unframed window: a raised border frame covering the whole window, a caption strip
 * painted in the highlight colours with the window title, and a client widget below it for the
 * controls. setCaptionedFrame sizes the window to the client plus the caption and a border on each
 * side, then lays the children out from the border inward. A left-button press on the caption
 * hands the move to the window system.
 */
#include "installer/windows/caption_bar.h"

#include <QFrame>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include "installer/windows/window_frame.h"

namespace quillset {

namespace {

// The width of the raised border around the whole window.
constexpr int kBorder = 2;

} // namespace

CaptionBar::CaptionBar(QWidget* window) : QWidget(window)
{
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
}

void CaptionBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Active-group colours are used whether or not the window has focus, so the caption keeps the
    // same look.
    painter.fillRect(rect(), palette().color(QPalette::Active, QPalette::Highlight));
    painter.setPen(palette().color(QPalette::Active, QPalette::HighlightedText));
    // The text keeps 4 pixels from each side, and a title too long for that width is cut with an
    // ellipsis at the right.
    const QRect text = rect().adjusted(4, 0, -4, 0);
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                     fontMetrics().elidedText(window()->windowTitle(), Qt::ElideRight, text.width()));
}

void CaptionBar::mousePressEvent(QMouseEvent* event)
{
    // Before the window has a native handle, the press does nothing.
    if (event->button() == Qt::LeftButton && window()->windowHandle())
        window()->windowHandle()->startSystemMove();
}

QWidget* setCaptionedFrame(QWidget& window, const QString& caption, int clientWidth, int clientHeight)
{
    window.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // Example: a client of 300 x 200 gives a window of 304 x 222 (200 + 18 + 2 + 2).
    setDialogFrame(window, caption, clientWidth + 2 * kBorder, clientHeight + CaptionBar::kHeight + 2 * kBorder);
    auto* border = new QFrame(&window);
    border->setFrameStyle(QFrame::WinPanel | QFrame::Raised);
    // The border is created first, so the caption and client created after it lie above it in the
    // stacking order.
    border->setGeometry(window.rect());
    auto* bar = new CaptionBar(&window);
    bar->setGeometry(kBorder, kBorder, clientWidth, CaptionBar::kHeight);
    auto* client = new QWidget(&window);
    client->setGeometry(kBorder, kBorder + CaptionBar::kHeight, clientWidth, clientHeight);
    return client;
}

} // namespace quillset
