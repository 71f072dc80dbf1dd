#include <QLineEdit>
#include <QProgressBar>

#include "image/dib_access.h"
#include "mainwindow/main_form.h"
#include "mainwindow/retouch/resize_form.h"
#include "platform/vcl/check_box.h"
#include "platform/vcl/message_box.h"
#include "platform/vcl/modal.h"
#include "platform/vcl/paint_box.h"
#include "platform/vcl/spin_edit.h"
#include "platform/zelbrix/zelbrix.h"
#include "retouch/resize_sampling.h"

// Opens the resize dialog on the picture's size and, on OK, puts the scaled copy in its place.
void TMainForm::SizeBtnClick(QObject*)
{
    // Only the 24-bit path blends; the box keeps its mark when disabled.
    ResizeForm->InterpolCheck->setEnabled(DibBitCount(Dib) > 8);
    ResizeForm->OrigWidth = DibWidth(Dib);
    ResizeForm->OrigHeight = DibHeight(Dib);
    ResizeForm->BreitEdit->SetValue(DibWidth(Dib));
    ResizeForm->HochEdit->SetValue(DibHeight(Dib));
    if (!vcl::ShowModal(*ResizeForm))
        return;

    // The edits read within 1..32767, whatever was typed.
    const auto newW = std::int32_t(ResizeForm->BreitEdit->Value());
    const auto newH = std::int32_t(ResizeForm->HochEdit->Value());
    TDib resized{};
    Resize(newW, newH, ResizeForm->InterpolCheck->Checked(), resized);
    if (resized.Bits) {
        deldib(Dib);
        Dib = resized;
        CropRect = {0, 0, newW, newH};
    } else {
        vcl::MessageBox(this, QStringLiteral("Fehler beim Ändern der Größe..."), QString(), vcl::MsgButtons::Ok,
                        vcl::MsgIcon::Error);
    }
    Breit->setText(QString::number(DibWidth(Dib)));
    Hoch->setText(QString::number(DibHeight(Dib)));
    PaintBox1->Repaint();
}

void TMainForm::Resize(std::int32_t NewW, std::int32_t NewH, bool Interpolate, TDib& R)
{
    ShowProzent->setValue(0);
    const std::int32_t bits = DibBitCount(Dib);
    const int entries = DibColorCount(Dib) > 256 ? 0 : DibColorCount(Dib);
    newdib(R, NewW, NewH, bits, Dib.BitmapInfo, entries);
    if (R.Bits)
        ResizeDibPixels(Dib, R, Interpolate, [this](int percent) { ShowProzent->setValue(percent); });
    ShowProzent->setValue(0);
}
