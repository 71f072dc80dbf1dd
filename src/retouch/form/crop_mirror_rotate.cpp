// The five geometry buttons of the retouch tab. Crop and rotation change the picture's size, so
// they show it, mark the whole new picture and lay the poster out again from one sheet across;
// mirroring only repaints. When the new picture cannot be made nothing changes and nothing is said.
#include <QLineEdit>
#include <QProgressBar>
#include <functional>

#include "image/dib_access.h"
#include "mainwindow/main_form.h"
#include "platform/vcl/message_box.h"
#include "platform/vcl/paint_box.h"
#include "retouch/picture_geometry.h"

namespace {

enum class Size { Changes, Stays };

void runGeometry(TMainForm& f, const std::function<bool(TDib&, const zelbrix::Progress&)>& operation, Size size)
{
    f.ProRetusche->setValue(0);
    const bool done = operation(f.Dib, [&f](int percent) { f.ProRetusche->setValue(percent); });
    if (done) {
        if (size == Size::Changes) {
            f.Breit->setText(QString::number(DibWidth(f.Dib)));
            f.Hoch->setText(QString::number(DibHeight(f.Dib)));
            f.Tief->setText(QString::number(f.zweihoch(DibBitCount(f.Dib))));
            f.PosterWidthSheets = 1.0;
            f.SheetsAcross = 1;
            f.CropRect = {0, 0, DibWidth(f.Dib), DibHeight(f.Dib)};
            f.by_anpassen();
        }
        f.PaintBox2->Repaint();
    }
    f.ProRetusche->setValue(0);
}

// An operation that makes its picture through the library's newdib.
template <bool (*Operation)(TDib&, const zelbrix::Progress&, retouch::MakePicture)>
bool withLibrary(TDib& dib, const zelbrix::Progress& progress)
{
    return Operation(dib, progress, newdib);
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
    runGeometry(*this, [&r](TDib& dib, const zelbrix::Progress& p) { return retouch::CropPicture(dib, r, p); },
                Size::Changes);
}

void TMainForm::FlipHBtnClick(QObject*)
{
    runGeometry(*this, withLibrary<retouch::MirrorLeftRight>, Size::Stays);
}

void TMainForm::FlipVBtnClick(QObject*)
{
    runGeometry(*this, withLibrary<retouch::MirrorTopBottom>, Size::Stays);
}

void TMainForm::RotLeftBtnClick(QObject*)
{
    runGeometry(*this, withLibrary<retouch::RotateLeft>, Size::Changes);
}

void TMainForm::RotRightBtnClick(QObject*)
{
    runGeometry(*this, withLibrary<retouch::RotateRight>, Size::Changes);
}
