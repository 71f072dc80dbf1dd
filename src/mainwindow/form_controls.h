#pragma once
// Small builders for the designed controls of the main window: each makes a control at its
// place with its designed settings and hint.
#include <QString>

class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QScrollArea;
class QWidget;

namespace vcl {
class PaintBox;
class SpinEdit;
} // namespace vcl

struct SpinSettings {
    double min;
    double max;
    int decimals;
    double step;
    double value;
};

QLabel* MakeLabel(QWidget* parent, const QString& text, int left, int top);
// A text box that only the program writes: read-only, skipped by the Tab key.
QLineEdit* MakeReadOnlyBox(QWidget* parent, int left, int top, int width, const QString& text,
                           const QString& hint);
vcl::SpinEdit* MakeSpinEdit(QWidget* parent, int left, int top, int width, const SpinSettings& s,
                            const QString& hint);
QProgressBar* MakeProgressBar(QWidget* parent, int left, int top, int width, int height,
                              const QString& hint);
// A lowered panel holding a picture at its inside (the side pictures).
QFrame* MakePicturePanel(QWidget* parent, int left, int top, int width, int height, QLabel*& image);
// A scroll box at left 216, top 8 of its tab, 345 x 281 with a 2-pixel border, holding a view of
// 341 x 277 at its top left.
QScrollArea* MakeViewScrollBox(QWidget* tab, vcl::PaintBox*& view, const QString& viewHint);
