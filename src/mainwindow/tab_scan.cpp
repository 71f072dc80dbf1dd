/*
 * Builds the "Scannen" tab at fixed pixel positions. The scan side picture is at the left, with a
 * centred, word-wrapped serif text beside it. Below the text, two picture buttons are stacked 48
 * pixels apart: one to pick the device and one to start it.
 */
#include <QFrame>
#include <QLabel>

#include "artwork/button_faces.h"
#include "artwork/side_pictures.h"
#include "mainwindow/form_controls.h"
#include "mainwindow/main_form.h"
#include "platform/vcl/application.h"
#include "platform/vcl/picture_button.h"

// "Scannen": the side picture, the label and the two picture buttons of the scanner.
void TMainForm::BuildScanTab()
{
    Panel4 = MakePicturePanel(TabSheet10, 8, 8, 195, 283, Image4);
    Image4->setPixmap(artwork::sidePicture(artwork::SidePicture::Scan));

    RxLabel10 = new QLabel(QStringLiteral("Sie können ein Motiv über die TWAIN-Schnittstelle direkt in "
                                          "dieses Programm importieren!"),
                           TabSheet10);
    // The label is 342 by 80, so the long text wraps onto several centred lines within it.
    RxLabel10->setGeometry(226, 24, 342, 80);
    RxLabel10->setWordWrap(true);
    RxLabel10->setAlignment(Qt::AlignCenter);
    RxLabel10->setFont(vcl::SerifFont(16, true));

    TSetupBtnPair = new vcl::PictureButton(
        TabSheet10, 340, 119, artwork::buttonFace(artwork::Face::TwainQuelleAuswahl, false),
        artwork::buttonFace(artwork::Face::TwainQuelleAuswahl, true),
        QStringLiteral("Klicken Sie hier, um das Gerät zu wählen, von dem das Bild geholt werden soll"));
    ScanBtnPair = new vcl::PictureButton(
        TabSheet10, 340, 167, artwork::buttonFace(artwork::Face::GoScan, false),
        artwork::buttonFace(artwork::Face::GoScan, true),
        QStringLiteral("Klicken Sie hier, um das Benutzerinterface des Gerätes zu starten"));
    // The form keeps each pair's normal and pressed widgets as separate members: TSetupBtn with
    // TsetupBtnDown, and ScanBtn with ScanBtnDown.
    TSetupBtn = TSetupBtnPair->Normal();
    TsetupBtnDown = TSetupBtnPair->Pressed();
    ScanBtn = ScanBtnPair->Normal();
    ScanBtnDown = ScanBtnPair->Pressed();
}
