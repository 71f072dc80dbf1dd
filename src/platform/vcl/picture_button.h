#pragma once
// A picture button is a pair of pictures at the same place in the same parent: a normal face
// above a pressed face, the same size, hand pointer and hint on both. The normal face raises
// MouseDown, MouseMove and MouseUp with coordinates relative to itself; after a press it keeps
// them coming until the release, also while the pointer is outside it and while it is hidden
// (the pair captures the mouse). Click is raised for the left button only, when it is released
// over the face that took the press, before that release's MouseUp. The pair itself never shows
// or hides a face: the form's handlers do that through Normal() and Pressed().
#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace vcl {

// One face: a widget showing a picture at its own size.
class PictureFace : public QWidget {
    Q_OBJECT
public:
    explicit PictureFace(QWidget* parent = nullptr);
    void SetPicture(const QPixmap& picture);
    const QPixmap& Picture() const { return picture_; }

signals:
    void pressed(QMouseEvent* event);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPixmap picture_;
};

class PictureButton : public QObject {
    Q_OBJECT
public:
    // Both faces are made in parent at (left, top), sized to the normal picture.
    PictureButton(QWidget* parent, int left, int top, const QPixmap& normal, const QPixmap& pressed,
                  const QString& hint);
    ~PictureButton() override;

    PictureFace* Normal() const { return normal_; }
    PictureFace* Pressed() const { return pressed_; }
    // True from a press on either face until its release.
    bool Capturing() const { return captureFace_ != nullptr; }

signals:
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    // For moves, button is the lowest button held (Qt::NoButton when none is).
    void MouseMove(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void beginCapture(PictureFace* face, QMouseEvent* event);
    void endCapture();
    void handleCapturedMove(QMouseEvent* event);
    void handleCapturedRelease(QMouseEvent* event);
    QPoint toNormal(const QPointF& globalPos) const;

    QPointer<PictureFace> normal_;
    QPointer<PictureFace> pressed_;
    PictureFace* captureFace_ = nullptr;
    QPointer<QWidget> grabber_;
    Qt::MouseButton captureButton_ = Qt::NoButton;
};

// The form's side of a pair: its three mouse handlers (on the normal face) and its click handler.
using PictureMouseHandler = std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, int, int)>;
void ConnectPictureButton(PictureButton& button, PictureMouseHandler mouseDown,
                          PictureMouseHandler mouseMove, PictureMouseHandler mouseUp,
                          std::function<void()> click);

} // namespace vcl
