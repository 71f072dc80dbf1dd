#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QScrollArea>

#include "mainwindow/artwork_faces.h"
#include "mainwindow/form_controls.h"
#include "mainwindow/main_form.h"
#include "platform/vcl/paint_box.h"
#include "platform/vcl/picture_button.h"
#include "platform/vcl/spin_edit.h"

// "Paßbilder": the settings over the side picture (Panel5), the print picture below it and the
// page preview at the right.
void TMainForm::BuildPassTab()
{
    Panel5 = MakePicturePanel(TabSheet9, 8, 8, 195, 241, Image7);
    Image7->setPixmap(SidePicture(SideHeading::Passport));

    GrossLabel = MakeLabel(Panel5, QStringLiteral("Größe:"), 12, 68);
    GroesseLabel = MakeReadOnlyBox(Panel5, 64, 64, 119, QStringLiteral("10 x 10 mm"),
                                   QStringLiteral("Ziegt die eingestellte Größe der Bilder"));
    MakeLabel(Panel5, QStringLiteral("Breite:"), 12, 100);
    Breit3ED = MakeSpinEdit(Panel5, 64, 96, 119, {0.05, 0.5, 8, 0.01, 0.2},
                            QStringLiteral("Legt die Breite der Bilder in Blättern fest"));
    MakeLabel(Panel5, QStringLiteral("Abstand:"), 12, 128);
    SpaceED = MakeSpinEdit(Panel5, 64, 124, 119, {0.005, 0.2, 8, 0.01, 0.02},
                           QStringLiteral("Legt den Abstand zwischen den Bildern in Blättern fest"));
    MakeLabel(Panel5, QStringLiteral("Rand:"), 12, 156);
    Rand3ED = MakeSpinEdit(Panel5, 64, 152, 119, {0.01, 0.2, 8, 0.01, 0.05},
                           QStringLiteral("Legt die Breite des Randes in Blättern fest"));
    MakeLabel(Panel5, QStringLiteral("Zoom:"), 12, 196);
    Zoom3ED = MakeSpinEdit(Panel5, 64, 192, 73, {0.1, 10, 2, 0.1, 1.0},
                           QStringLiteral("Dient der Vergrößerung und Verkleinerung der Vorschau"));

    const QSize size(101, 30);
    GoBtn2Pair = new vcl::PictureButton(TabSheet9, 8, 263, ButtonFace({"Go!"}, FaceInk::Red, false, size),
                                        ButtonFace({"Go!"}, FaceInk::Red, true, size),
                                        QStringLiteral("Startet den Druckvorgang!"));
    GoBtn2 = GoBtn2Pair->Normal();
    GoBtn2Down = GoBtn2Pair->Pressed();
    Print3Pro = MakeProgressBar(TabSheet9, 116, 270, 93, 16,
                                QStringLiteral("Zeigt den Fortschritt beim Berechnen der Daten an"));

    ScrollBox3 = MakeViewScrollBox(TabSheet9, PaintBox3, QStringLiteral("Zeigt eine Vorschau auf das Resultat"));
}
