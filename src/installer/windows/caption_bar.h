#pragma once
// The caption of a window that has no close box: window managers that put a close button on
// every window they frame (openbox does) get no frame at all, and the window draws its own
// caption, which moves the window when dragged.
#include <QWidget>

namespace quillset {

class CaptionBar : public QWidget {
    Q_OBJECT
public:
    explicit CaptionBar(QWidget* window);

    static constexpr int kHeight = 18;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

// Turns `window` into an unframed window of `clientWidth` x `clientHeight` inside a thin border
// under its own caption, which shows the window title; returns the client area for the controls.
QWidget* setCaptionedFrame(QWidget& window, const QString& caption, int clientWidth, int clientHeight);

} // namespace quillset
