#include "platform/vcl/picture_button.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include "platform/vcl/mouse_buttons.h"

namespace vcl {

PictureFace::PictureFace(QWidget* parent) : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
    setMouseTracking(true);
}

void PictureFace::SetPicture(const QPixmap& picture)
{
    picture_ = picture;
    resize(picture.size());
    update();
}

void PictureFace::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
}

void PictureFace::mousePressEvent(QMouseEvent* event)
{
    emit pressed(event);
}

// Moves and releases reach the pair through its capture; the face has nothing more to do.
void PictureFace::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
}

void PictureFace::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}

PictureButton::PictureButton(QWidget* parent, int left, int top, const QPixmap& normal,
                             const QPixmap& pressed, const QString& hint)
    : QObject(parent), normal_(new PictureFace(parent)), pressed_(new PictureFace(parent))
{
    for (PictureFace* face : {pressed_.data(), normal_.data()}) {
        face->SetPicture(face == normal_ ? normal : pressed);
        face->resize(normal.size());
        face->move(left, top);
        face->setToolTip(hint);
        connect(face, &PictureFace::pressed, this, [this, face](QMouseEvent* e) { beginCapture(face, e); });
    }
    normal_->raise();
    // The normal face's moves without a button held go to the form as well.
    normal_->installEventFilter(this);
}

PictureButton::~PictureButton()
{
    endCapture();
}

QPoint PictureButton::toNormal(const QPointF& globalPos) const
{
    return normal_->mapFromGlobal(globalPos).toPoint();
}

void PictureButton::beginCapture(PictureFace* face, QMouseEvent* event)
{
    if (captureFace_ != nullptr)
        return; // a second button during a press belongs to the same capture
    captureFace_ = face;
    captureButton_ = event->button();
    qApp->installEventFilter(this);
    // The window system delivers nothing to a hidden widget, even the one that took the press:
    // the parent, which stays shown, holds the grab and the filter takes its events.
    grabber_ = face->parentWidget();
    if (grabber_ != nullptr && grabber_->isVisible())
        grabber_->grabMouse();
    else
        grabber_ = nullptr;
    if (face == normal_) {
        const QPoint p = event->position().toPoint();
        emit MouseDown(event->button(), event->modifiers(), p.x(), p.y());
    }
}

void PictureButton::endCapture()
{
    if (captureFace_ == nullptr)
        return;
    captureFace_ = nullptr;
    captureButton_ = Qt::NoButton;
    qApp->removeEventFilter(this);
    if (grabber_ != nullptr && QWidget::mouseGrabber() == grabber_)
        grabber_->releaseMouse();
    grabber_ = nullptr;
}

void PictureButton::handleCapturedMove(QMouseEvent* event)
{
    if (captureFace_ != normal_)
        return;
    const QPoint p = toNormal(event->globalPosition());
    emit MouseMove(LowestButton(event->buttons()), event->modifiers(), p.x(), p.y());
}

void PictureButton::handleCapturedRelease(QMouseEvent* event)
{
    if (event->button() != captureButton_)
        return;
    PictureFace* face = captureFace_;
    endCapture();
    const QPoint onFace = face->mapFromGlobal(event->globalPosition()).toPoint();
    if (event->button() == Qt::LeftButton && face->rect().contains(onFace))
        emit Click();
    if (face == normal_) {
        const QPoint p = toNormal(event->globalPosition());
        emit MouseUp(event->button(), event->modifiers(), p.x(), p.y());
    }
}

bool PictureButton::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return false;
    if (captureFace_ == nullptr) {
        if (watched == normal_ && type == QEvent::MouseMove) {
            auto* e = static_cast<QMouseEvent*>(event);
            const QPoint p = e->position().toPoint();
            emit MouseMove(LowestButton(e->buttons()), e->modifiers(), p.x(), p.y());
            return true;
        }
        return false;
    }
    // While captured every mouse move and release is the pair's, wherever it was delivered; each
    // event is handled at the first widget it reaches and goes no further.
    if (!watched->isWidgetType())
        return false;
    auto* e = static_cast<QMouseEvent*>(event);
    if (type == QEvent::MouseMove)
        handleCapturedMove(e);
    else
        handleCapturedRelease(e);
    return true;
}

void ConnectPictureButton(PictureButton& button, PictureMouseHandler mouseDown,
                          PictureMouseHandler mouseMove, PictureMouseHandler mouseUp,
                          std::function<void()> click)
{
    QObject::connect(&button, &PictureButton::MouseDown, &button, std::move(mouseDown));
    QObject::connect(&button, &PictureButton::MouseMove, &button, std::move(mouseMove));
    QObject::connect(&button, &PictureButton::MouseUp, &button, std::move(mouseUp));
    QObject::connect(&button, &PictureButton::Click, &button, std::move(click));
}

} // namespace vcl
