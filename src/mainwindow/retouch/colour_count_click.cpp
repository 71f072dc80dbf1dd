#include <QComboBox>
#include <QLineEdit>

#include "image/dib_access.h"
#include "mainwindow/main_form.h"
#include "mainwindow/no_memory_message.h"
#include "mainwindow/retouch/depth_change_form.h"
#include "platform/vcl/modal.h"
#include "platform/vcl/paint_box.h"

// The colour-count dialog: the picture is raised or lowered to the chosen depth.
void TMainForm::FTiefeBtnClick(QObject*)
{
    const int depth = DibBitCount(Dib);
    const int item = depth == 4 ? 1 : depth == 8 ? 2 : depth == 24 ? 3 : 0;
    DepthChangeForm->ColorBox->setCurrentIndex(item);
    if (!vcl::ShowModal(*DepthChangeForm))
        return;

    static constexpr int kDepths[] = {1, 4, 8, 24};
    const int chosen = DepthChangeForm->ColorBox->currentIndex();
    const int target = chosen >= 0 && chosen < 4 ? kDepths[chosen] : 24;
    // A reduction says itself when it had no memory; a raise that could not make its new
    // picture leaves the depth as it was.
    if (target < depth) {
        DepthDownTo(target);
    } else if (target > depth) {
        DepthUpTo(target);
        if (DibBitCount(Dib) != target)
            showNoMemory(this);
    }

    Tief->setText(QString::number(zweihoch(DibBitCount(Dib))));
    PaintBox1->Repaint();
}
