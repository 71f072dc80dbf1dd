/*
 * Builds the "Drucken" tab at fixed pixel positions. The side picture panel is at the left. A
 * column starting at x 216 holds two group boxes of radio buttons, one for print order and one for
 * which sheets to print, then the labelled transfer progress bar and the go button.
 */
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>

#include "artwork/button_faces.h"
#include "artwork/side_pictures.h"
#include "mainwindow/form_controls.h"
#include "mainwindow/main_form.h"
#include "platform/vcl/check_box.h"
#include "platform/vcl/picture_button.h"

namespace {

// Each radio sits at x 12 inside its group box and is 320 wide, so it ends at 332 within the box's
// 345; the caller chooses only the vertical position.
vcl::RadioButton* makeRadio(QWidget* parent, int top, const QString& caption, bool selected,
                            const QString& hint)
{
    auto* radio = new vcl::RadioButton(caption, parent);
    radio->setGeometry(12, top, 320, 17);
    radio->SetChecked(selected);
    radio->setToolTip(hint);
    return radio;
}

} // namespace

// "Drucken": print order, sheets to print, the transfer bar and the print picture.
void TMainForm::BuildPrintTab()
{
    Panel3 = MakePicturePanel(TabSheet4, 8, 8, 195, 283, Image3);
    Image3->setPixmap(artwork::sidePicture(artwork::SidePicture::Done));

    // The column starts at 216, 13 pixels right of Panel3's edge at 8 + 195. Each group box holds
    // one pair of radios, with the first of each pair selected.
    GroupBox5 = new QGroupBox(QStringLiteral("Druckreihenfolge"), TabSheet4);
    GroupBox5->setGeometry(216, 8, 345, 68);
    RadioButton1 = makeRadio(GroupBox5, 22, QStringLiteral("Zeilenweise von oben nach unten drucken"), true,
                             QStringLiteral("Das Poster wird von in horizontalen Reihen von oben nach unten ausgedruckt"));
    RadioButton2 = makeRadio(GroupBox5, 42, QStringLiteral("Spaltenweise von links nach rechts drucken"), false,
                             QStringLiteral("Das Poster wird von in vertikalen Reihen von links nach rechts ausgedruckt"));

    GroupBox6 = new QGroupBox(QStringLiteral("Zu druckende Seiten"), TabSheet4);
    GroupBox6->setGeometry(216, 86, 345, 68);
    RadioButton3 = makeRadio(GroupBox6, 22, QStringLiteral("Alle Seiten drucken"), true,
                             QStringLiteral("Druckt alle Seiten des Posters"));
    RadioButton4 = makeRadio(GroupBox6, 42, QStringLiteral("Die \"weggeklickten\" nicht ausdrucken"), false,
                             QStringLiteral("Druckt die unter \"Druckgröße\" weggeklickten Seiten nicht aus"));

    MakeLabel(TabSheet4, QStringLiteral("Datenübertragung:"), 216, 172);
    // The bar is 345 wide like the group boxes above, so its edges line up with theirs.
    ProgressBar1 = MakeProgressBar(TabSheet4, 216, 190, 345, 16,
                                   QStringLiteral("Zeigt den Fortschritt der Datenübertragung zum Druckertreiber"));

    GoBtn1Pair = new vcl::PictureButton(TabSheet4, 216, 239, artwork::buttonFace(artwork::Face::Go, false),
                                        artwork::buttonFace(artwork::Face::Go, true),
                                        QStringLiteral("Startet den Druckvorgang!"));
    // GoBtn1 and GoBtn1Down are the pair's normal and pressed widgets.
    GoBtn1 = GoBtn1Pair->Normal();
    GoBtn1Down = GoBtn1Pair->Pressed();
}
