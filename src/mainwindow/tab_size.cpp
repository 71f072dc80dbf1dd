/*
 * Builds the size tab: a picture panel on TabSheet3 that carries the size side picture and the
 * edits for the poster's size in sheets, the step and the zoom, a check box for showing the glue
 * margin, and the preview scroll box beside the panel. Every control sits at fixed pixel
 * coordinates inside Panel2.
 */
#include <QFrame>
#include <QLabel>
#include <QScrollArea>

#include "artwork/side_pictures.h"
#include "mainwindow/form_controls.h"
#include "mainwindow/main_form.h"
#include "platform/vcl/check_box.h"
#include "platform/vcl/paint_box.h"
#include "platform/vcl/spin_edit.h"

// "Druckgröße": the size edits over the side picture (Panel2), the sheet preview at the right.
void TMainForm::BuildSizeTab()
{
    Panel2 = MakePicturePanel(TabSheet3, 8, 8, 195, 283, Image2);
    Image2->setPixmap(artwork::sidePicture(artwork::SidePicture::Size));

    // One row each between the heading and the emblem of the side picture.
    MakeLabel(Panel2, QStringLiteral("Breite in Blättern:"), 8, 74);
    // The rows are 24 pixels apart (70, 94, 118), and each label sits 4 pixels below the top of
    // its edit.
    BreitEd = MakeSpinEdit(Panel2, 102, 70, 87, {0.1, 100, 8, 0.1, 1.0},
                           QStringLiteral("Legt die Breite des Posters in Blättern fest"));
    MakeLabel(Panel2, QStringLiteral("Höhe in Blättern:"), 8, 98);
    HochEd = MakeSpinEdit(Panel2, 102, 94, 87, {0.1, 100, 8, 0.1, 1.0},
                          QStringLiteral("Legt die Höhe des Posters in Blättern fest"));
    MakeLabel(Panel2, QStringLiteral("Erhöhung um:"), 8, 122);
    IncEd = MakeSpinEdit(Panel2, 102, 118, 60, {0.01, 1, 2, 0.01, 0.1},
                         QStringLiteral("Legt fest, um welchen Wert die Höhe bzw. Breite bei einem Klick verändert wird"));

    // One hint text serves both the check box and its label, so hovering over either shows the
    // same tip.
    const QString glueHint = QStringLiteral("Aktiviert die Ansicht des Kleberandes");
    KrShowCheck = new vcl::CheckBox(QString(), Panel2);
    KrShowCheck->setGeometry(8, 144, 17, 17);
    KrShowCheck->SetChecked(false);
    KrShowCheck->setToolTip(glueHint);
    // The label starts at x 28, just right of the 17-pixel-wide check box at x 8.
    RxLabel25 = MakeLabel(Panel2, QStringLiteral("Kleberand anzeigen"), 28, 146);
    RxLabel25->setToolTip(glueHint);

    MakeLabel(Panel2, QStringLiteral("Zoom:"), 8, 170);
    ZoomEd = MakeSpinEdit(Panel2, 102, 166, 60, {0.1, 10, 2, 0.1, 1.0},
                          QStringLiteral("Dient der Vergrößerung und Verkleinerung der Vorschau"));

    ScrollBox2 = MakeViewScrollBox(
        TabSheet3, VorschauBox,
        QStringLiteral("Zeigt eine Vorschau auf das Resultat; ohne Hilflinien;  Mausklick->Seite ein/aus"));
}
