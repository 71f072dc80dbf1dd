#pragma once
// What the three installer windows share: a fixed dialog frame of the given client size, the
// classic control font, and a place in the middle of the screen whenever shown.
#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace quillset {

void setDialogFrame(QWidget& window, const QString& caption, int clientWidth, int clientHeight);
void centreOnScreen(QWidget& window);
// A label in plain text at (left, top), sized by its text, or of the given size when width > 0.
QLabel* makeLabel(QWidget* parent, const QString& text, const QFont& font, const QColor& colour, int left, int top,
                  int width = 0, int height = 0);
// The height for a label of word-wrapped text `width` wide: its designed height while the text fits
// in it, else the text's own height up to the whole lines that fit in `room`, so that a longer text
// is cut between two lines and never through one.
int wrappedLabelHeight(const QFont& font, int width, const QString& text, int designedHeight, int room);
// A button with a two-image picture.
QPushButton* makeGlyphButton(QWidget* parent, const QString& caption, const QPixmap& glyph, int left, int top,
                             int width, int height);

} // namespace quillset
