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

void SetDialogFrame(QWidget& window, const QString& caption, int clientWidth, int clientHeight);
void CentreOnScreen(QWidget& window);
// A label in plain text at (left, top), sized by its text, or of the given size when width > 0.
QLabel* MakeLabel(QWidget* parent, const QString& text, const QFont& font, const QColor& colour, int left, int top,
                  int width = 0, int height = 0);
// A button with a two-image picture.
QPushButton* MakeGlyphButton(QWidget* parent, const QString& caption, const QPixmap& glyph, int left, int top,
                             int width, int height);

} // namespace quillset
