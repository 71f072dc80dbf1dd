// The five geometry buttons of the retouch tab. Crop and rotation change the picture's size, so
// they show it, mark the whole new picture and lay the poster out again from one sheet across;
// mirroring only puts the new picture in place. When the new picture cannot be made the user is
// told, and the picture, the marked rectangle, the layout and the views stay as they were.
#include <QProgressBar>
#include <functional>

#include "mainwindow/main_form.h"
#include "mainwindow/no_memory_message.h"
#include "platform/vcl/message_box.h"
#include "platform/vcl/paint_box.h"
#include "retouch/picture_geometry.h"

namespace {

enum class Size { Changes, Stays };

using Fill = std::function<retouch::Geometry(const TDib& picture, TDib& made, const zelbrix::Progress& progress)>;

void runGeometry(TMainForm& f, const Fill& operation, Size size)
{
    f.ProRetusche->setValue(0);
    TDib made{};
    const retouch::Geometry result = operation(f.Dib, made, [&f](int percent) { f.ProRetusche->setValue(percent); });
    if (result == retouch::Geometry::Made) {
        // A new size is taken in as a loaded picture is: shown, marked whole, laid out again.
        if (size == Size::Changes) {
            f.TakeInPicture(made);
        } else {
            deldib(f.Dib);
            f.Dib = made;
        }
        f.PaintBox2->Repaint();
    } else if (result == retouch::Geometry::NoMemory) {
        showNoMemory(&f);
    }
    f.ProRetusche->setValue(0);
}

Fill withLibrary(retouch::Operation operation)
{
    return [operation](const TDib& picture, TDib& made, const zelbrix::Progress& progress) {
        return operation(picture, made, progress, newdib);
    };
}

} // namespace

void TMainForm::SchnittBtnClick(QObject*)
{
    const retouch::Rect r{CropRect.left, CropRect.top, CropRect.right, CropRect.bottom};
    if (r.left == r.right || r.top == r.bottom) {
        vcl::MessageBox(this, QStringLiteral("Sie müssen zuerst einen Bereich mit der Maus aufziehen!"),
                        QStringLiteral("Fehler"), vcl::MsgButtons::Ok, vcl::MsgIcon::Error);
        ProRetusche->setValue(0);
        return;
    }
    runGeometry(*this, [&r](const TDib& picture, TDib& made, const zelbrix::Progress& progress) {
        return retouch::CropPicture(picture, r, made, progress);
    }, Size::Changes);
}

void TMainForm::FlipHBtnClick(QObject*)
{
    runGeometry(*this, withLibrary(retouch::MirrorLeftRight), Size::Stays);
}

void TMainForm::FlipVBtnClick(QObject*)
{
    runGeometry(*this, withLibrary(retouch::MirrorTopBottom), Size::Stays);
}

void TMainForm::RotLeftBtnClick(QObject*)
{
    runGeometry(*this, withLibrary(retouch::RotateLeft), Size::Changes);
}

void TMainForm::RotRightBtnClick(QObject*)
{
    runGeometry(*this, withLibrary(retouch::RotateRight), Size::Changes);
}
