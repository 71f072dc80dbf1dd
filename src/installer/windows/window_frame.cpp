/*
 * Sets up fixed-size windows and places plain-text labels and two-image buttons at given pixel
 * positions. Labels have no margin or indent, so their size follows the font and text alone. The
 * button's icon size is half the picture wide, matching one of its two images. The label-height
 * helper measures word-wrapped text and decides between the designed height and a height cut at
 * whole lines.
 */
#include "installer/windows/window_frame.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "installer/windows/button_glyphs.h"
#include "platform/vcl/application.h"

namespace quillset {

void setDialogFrame(QWidget& window, const QString& caption, int clientWidth, int clientHeight)
{
    window.setWindowTitle(caption);
    window.setFont(vcl::ClassicFont());
    window.setFixedSize(clientWidth, clientHeight);
}

void centreOnScreen(QWidget& window)
{
    // Falls back to the primary screen while the window has none; with no screen at all, the
    // window stays where it is.
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The frame geometry includes the window-system frame, so the whole framed window is centred,
    // not just its client area.
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}

QLabel* makeLabel(QWidget* parent, const QString& text, const QFont& font, const QColor& colour, int left, int top,
                  int width, int height)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setMargin(0);
    label->setIndent(0);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    // A zero or negative width means the label takes its size from its text, and the height
    // argument is ignored.
    if (width > 0) {
        label->setGeometry(left, top, width, height);
    } else {
        label->move(left, top);
        label->adjustSize();
    }
    return label;
}

int wrappedLabelHeight(const QFont& font, int width, const QString& text, int designedHeight, int room)
{
    const QFontMetrics metrics(font);
    // The label draws its lines this far apart (the font's height, without the leading).
    const int line = std::max(1, metrics.height());
    // The measuring box is one line taller than the larger of room and the designed height.
    const QRect bounds(0, 0, width, std::max(room, designedHeight) + line);
    const int wrapped = metrics.boundingRect(bounds, Qt::TextWordWrap, text).height();
    if (wrapped <= designedHeight)
        return designedHeight;
    return std::min(wrapped, std::max(line, room / line * line));
}

QPushButton* makeGlyphButton(QWidget* parent, const QString& caption, const QPixmap& glyph, int left, int top,
                             int width, int height)
{
    auto* button = new QPushButton(glyphIcon(glyph), caption, parent);
    button->setGeometry(left, top, width, height);
    // The icon is as wide as one of the two side-by-side images.
    button->setIconSize(QSize(glyph.width() / 2, glyph.height()));
    return button;
}

} // namespace quillset
