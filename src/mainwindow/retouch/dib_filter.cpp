/*
 * Applies a convolution filter from the list to the picture. The click handler checks the index
 * and raises a picture of 256 colours or fewer to 24 bits if the user agrees. It then hands the
 * transposed kernel to DibFilter. DibFilter filters into the picture from a larger copy, shows the
 * result and, when it is not kept, takes the rows back from that copy.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>

#include "image/dib_access.h"
#include "mainwindow/main_form.h"
#include "mainwindow/no_memory_message.h"
#include "platform/vcl/message_box.h"
#include "platform/vcl/paint_box.h"
#include "platform/zelbrix/zelbrix.h"
#include "retouch/filter_convolve.h"
#include "retouch/filter_table.h"

// Applies the filter chosen in the list; a paletted picture is first raised to 24 bits, if the
// user agrees.
void TMainForm::GoFilterBtnClick(QObject*)
{
    const int index = FilterComboBox->currentIndex();
    // No selection (-1) or an index past the table does nothing.
    if (index < 0 || index >= FilterCount)
        return;
    if (DibColorCount(Dib) <= 256) {
        const int answer = vcl::MessageBox(
            this,
            QStringLiteral("Für diese Aktion muß die Farbtiefe des Bildes auf 16,7 Millionen Farben hochgerechnet "
                           "werden, dadurch erhöhert sich der Speicherbedarf. Wollen Sie fortfahren?"),
            QStringLiteral("Farbtiefe anpassen?"), vcl::MsgButtons::YesNo, vcl::MsgIcon::Question);
        if (answer != vcl::IDYES)
            return;
        DepthUpTo(24);
        Tief->setText(QString::number(zweihoch(DibBitCount(Dib))));
        // Still 256 colours or fewer means DepthUpTo could not make the new picture.
        if (DibColorCount(Dib) <= 256) {
            vcl::MessageBox(this, QStringLiteral("Die Farbtiefe konnte nicht hochgerechnet werden (Speichermangel?)."),
                            QStringLiteral("Fehler"), vcl::MsgButtons::Ok, vcl::MsgIcon::Error);
            return;
        }
    }
    DibFilter(TransposeKernel(FilterTable[std::size_t(index)]));
    PaintBox2->Repaint();
}

// Filters the current picture in place from a bordered copy, shows the result and keeps it only
// if the user says so; otherwise the copy gives the rows back.
void TMainForm::DibFilter(TFilterEntry e)
{
    ProRetusche->setValue(0);
    // A picture of 256 colours or fewer is left unfiltered without a word; only the bar is reset.
    if (DibColorCount(Dib) > 256) {
        TDib bordered{};
        // Four pixels wider and higher than the picture, so 100 x 80 gives 104 x 84, for the
        // border that FillFilterBorder fills.
        newdib(bordered, DibWidth(Dib) + 4, DibHeight(Dib) + 4, DibBitCount(Dib), nullptr, 0);
        if (!bordered.Bits) {
            showNoMemory(this);
        } else {
            const FilterProgress progress = [this](int percent) { ProRetusche->setValue(percent); };
            FillFilterBorder(Dib, bordered, progress);
            ConvolveFromBorder(bordered, e, Dib, progress);
            ProRetusche->setValue(0);
            // Shown before the question, so the user judges the filtered picture.
            PaintBox2->Repaint();
            const int answer = vcl::MessageBox(this, QStringLiteral("Wollen Sie das Ergebnis bebehalten?"),
                                               QStringLiteral("Ist das Ergebnis Ok?"), vcl::MsgButtons::YesNo,
                                               vcl::MsgIcon::Question);
            if (answer != vcl::IDYES)
                RestoreFromBorder(bordered, Dib, progress);
            // The copy is freed whichever answer was given.
            deldib(bordered);
        }
    }
    ProRetusche->setValue(0);
}
