/*
 * Builds the "Paßbilder" tab at fixed pixel positions. The side picture panel carries a size box
 * and three spin edits. The go button, the zoom box and the progress bar share the space under it,
 * and a view scroll box holds the preview.
 */
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QScrollArea>

#include "artwork/button_faces.h"
#include "artwork/side_pictures.h"
#include "mainwindow/form_controls.h"
#include "mainwindow/main_form.h"
#include "platform/vcl/paint_box.h"
#include "platform/vcl/picture_button.h"
#include "platform/vcl/spin_edit.h"

// "Paßbilder": the settings over the side picture (Panel5), the print picture below it and the
// page preview at the right.
void TMainForm::BuildPassTab()
{
    // Image7 is given to MakePicturePanel as its last argument, and only after that call does it
    // receive the passport side picture.
    Panel5 = MakePicturePanel(TabSheet9, 8, 8, 195, 241, Image7);
    Image7->setPixmap(artwork::sidePicture(artwork::SidePicture::Passport));

    // Four rows between the heading and the emblem of the side picture; the zoom box and the
    // progress bar stand beside the print picture below it.
    GrossLabel = MakeLabel(Panel5, QStringLiteral("Größe:"), 8, 72);
    // Rows start at 72 and are 22 pixels apart, and each box sits 4 pixels above its label so the
    // texts line up.
    GroesseLabel = MakeReadOnlyBox(Panel5, 64, 68, 125, QStringLiteral("10 x 10 mm"),
                                   QStringLiteral("Ziegt die eingestellte Größe der Bilder"));
    MakeLabel(Panel5, QStringLiteral("Breite:"), 8, 94);
    Breit3ED = MakeSpinEdit(Panel5, 64, 90, 125, {0.05, 0.5, 8, 0.01, 0.2},
                            QStringLiteral("Legt die Breite der Bilder in Blättern fest"));
    MakeLabel(Panel5, QStringLiteral("Abstand:"), 8, 116);
    SpaceED = MakeSpinEdit(Panel5, 64, 112, 125, {0.005, 0.2, 8, 0.01, 0.02},
                           QStringLiteral("Legt den Abstand zwischen den Bildern in Blättern fest"));
    MakeLabel(Panel5, QStringLiteral("Rand:"), 8, 138);
    Rand3ED = MakeSpinEdit(Panel5, 64, 134, 125, {0.01, 0.2, 8, 0.01, 0.05},
                           QStringLiteral("Legt die Breite des Randes in Blättern fest"));

    // The pair holds both faces; GoBtn2 and GoBtn2Down are its normal and pressed widgets, taken
    // from it once it is built.
    GoBtn2Pair = new vcl::PictureButton(TabSheet9, 8, 263, artwork::buttonFace(artwork::Face::Go, false),
                                        artwork::buttonFace(artwork::Face::Go, true),
                                        QStringLiteral("Startet den Druckvorgang!"));
    GoBtn2 = GoBtn2Pair->Normal();
    GoBtn2Down = GoBtn2Pair->Pressed();
    MakeLabel(TabSheet9, QStringLiteral("Zoom:"), 116, 259);
    // The zoom box (150 + 59) and the progress bar (116 + 93) both end at x 209, a little right of
    // Panel5's edge at 8 + 195.
    Zoom3ED = MakeSpinEdit(TabSheet9, 150, 255, 59, {0.1, 10, 2, 0.1, 1.0},
                           QStringLiteral("Dient der Vergrößerung und Verkleinerung der Vorschau"));
    Print3Pro = MakeProgressBar(TabSheet9, 116, 281, 93, 12,
                                QStringLiteral("Zeigt den Fortschritt beim Berechnen der Daten an"));

    ScrollBox3 = MakeViewScrollBox(TabSheet9, PaintBox3, QStringLiteral("Zeigt eine Vorschau auf das Resultat"));
}
