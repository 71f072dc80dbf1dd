#include <QFrame>
#include <QLabel>
#include <QScrollArea>

#include "mainwindow/artwork_faces.h"
#include "mainwindow/form_controls.h"
#include "mainwindow/main_form.h"
#include "platform/vcl/check_box.h"
#include "platform/vcl/paint_box.h"
#include "platform/vcl/spin_edit.h"

// "Druckgröße": the size edits over the side picture (Panel2), the sheet preview at the right.
void TMainForm::BuildSizeTab()
{
    Panel2 = MakePicturePanel(TabSheet3, 8, 8, 195, 283, Image2);
    Image2->setPixmap(SidePicture(SideHeading::Size));

    MakeLabel(Panel2, QStringLiteral("Breite in Blättern:"), 12, 64);
    BreitEd = MakeSpinEdit(Panel2, 12, 80, 171, {0.1, 100, 8, 0.1, 1.0},
                           QStringLiteral("Legt die Breite des Posters in Blättern fest"));
    MakeLabel(Panel2, QStringLiteral("Höhe in Blättern:"), 12, 108);
    HochEd = MakeSpinEdit(Panel2, 12, 124, 171, {0.1, 100, 8, 0.1, 1.0},
                          QStringLiteral("Legt die Höhe des Posters in Blättern fest"));
    MakeLabel(Panel2, QStringLiteral("Erhöhung um:"), 12, 152);
    IncEd = MakeSpinEdit(Panel2, 12, 168, 81, {0.01, 1, 2, 0.01, 0.1},
                         QStringLiteral("Legt fest, um welchen Wert die Höhe bzw. Breite bei einem Klick verändert wird"));

    const QString glueHint = QStringLiteral("Aktiviert die Ansicht des Kleberandes");
    KrShowCheck = new vcl::CheckBox(QString(), Panel2);
    KrShowCheck->setGeometry(12, 202, 17, 17);
    KrShowCheck->SetChecked(false);
    KrShowCheck->setToolTip(glueHint);
    RxLabel25 = MakeLabel(Panel2, QStringLiteral("Kleberand anzeigen"), 32, 203);
    RxLabel25->setToolTip(glueHint);

    MakeLabel(Panel2, QStringLiteral("Zoom:"), 12, 240);
    ZoomEd = MakeSpinEdit(Panel2, 52, 236, 73, {0.1, 10, 2, 0.1, 1.0},
                          QStringLiteral("Dient der Vergrößerung und Verkleinerung der Vorschau"));

    ScrollBox2 = MakeViewScrollBox(
        TabSheet3, VorschauBox,
        QStringLiteral("Zeigt eine Vorschau auf das Resultat; ohne Hilflinien;  Mausklick->Seite ein/aus"));
}
