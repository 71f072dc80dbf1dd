/*
 * Builds the "Einstellungen" tab from four group boxes in a two-by-two grid at fixed pixel
 * positions. They hold the paper format with its margins and printer set-up button, the glue
 * margin options with their percentages and a sheet drawing, the guide lines, and the print
 * options. The left column runs from x 8 to 298 and the right from 306 to 590. The top row is 176
 * high and the bottom row 84. Each box and check box starts with the value given here.
 */
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "artwork/button_faces.h"
#include "artwork/sheet_drawing.h"
#include "mainwindow/form_controls.h"
#include "mainwindow/main_form.h"
#include "platform/vcl/check_box.h"
#include "platform/vcl/picture_button.h"
#include "platform/vcl/spin_edit.h"

namespace {

// Check boxes sit at x 12 and are 180 wide and 17 high. 12 + 180 = 192 is where Image1 starts in
// the glue margin box, so the captions end before the drawing.
vcl::CheckBox* makeCheck(QWidget* parent, int top, const QString& caption, bool checked,
                         const QString& hint)
{
    auto* box = new vcl::CheckBox(caption, parent);
    box->setGeometry(12, top, 180, 17);
    box->SetChecked(checked);
    box->setToolTip(hint);
    return box;
}

// One hint shared by the four printer margin boxes, Edit7 to Edit10.
const QString kMarginHint = QStringLiteral("Zeigt den Rand, der aus technischen Gründen freigelassen werden muß");

} // namespace

// "Einstellungen": paper format and glue margin above, guide lines and print options below.
void TMainForm::BuildSettingsTab()
{
    GroupBox2 = new QGroupBox(QStringLiteral("Papierformat"), TabSheet2);
    GroupBox2->setGeometry(8, 4, 290, 176);
    MakeLabel(GroupBox2, QStringLiteral("Gewähltes Papierformat:"), 12, 22);
    // Text boxes sit 4 pixels above their labels so the texts line up. After the first row, the
    // margin rows are 22 pixels apart.
    Edit6 = MakeReadOnlyBox(GroupBox2, 144, 18, 138, QStringLiteral("207.00 x 297.00 mm"),
                            QStringLiteral("Zeigt die Ausmaße des gewählten Papierformates in Millimetern"));
    MakeLabel(GroupBox2, QStringLiteral("Rand oben:"), 12, 46);
    Edit7 = MakeReadOnlyBox(GroupBox2, 84, 42, 80, QStringLiteral("1 mm"), kMarginHint);
    MakeLabel(GroupBox2, QStringLiteral("Rand links:"), 12, 68);
    Edit8 = MakeReadOnlyBox(GroupBox2, 84, 64, 80, QStringLiteral("1 mm"), kMarginHint);
    MakeLabel(GroupBox2, QStringLiteral("Rand rechts:"), 12, 90);
    Edit9 = MakeReadOnlyBox(GroupBox2, 84, 86, 80, QStringLiteral("1 mm"), kMarginHint);
    // The "+" stands between the margin box, which ends at 84 + 80 = 164, and the glue margin box,
    // which starts at 182.
    MakeLabel(GroupBox2, QStringLiteral("+"), 170, 90);
    Edit1 = MakeReadOnlyBox(GroupBox2, 182, 86, 80, QStringLiteral("0 mm"),
                            QStringLiteral("Zeigt die Breite des Kleberands in mm"));
    // Built like the margin boxes beside it, then made writable. As a result, Edit1 and Edit2 take
    // typed values while Edit7 to Edit10 stay read-only.
    Edit1->setReadOnly(false);
    MakeLabel(GroupBox2, QStringLiteral("Rand unten:"), 12, 112);
    Edit10 = MakeReadOnlyBox(GroupBox2, 84, 108, 80, QStringLiteral("1 mm"), kMarginHint);
    MakeLabel(GroupBox2, QStringLiteral("+"), 170, 112);
    Edit2 = MakeReadOnlyBox(GroupBox2, 182, 108, 80, QStringLiteral("0 mm"),
                            QStringLiteral("Zeigt die Höhe des Kleberands in mm"));
    Edit2->setReadOnly(false);
    // Placed under the last margin row; SetupBtn and SetupBtnDown are the pair's normal and
    // pressed widgets.
    SetupBtnPair = new vcl::PictureButton(
        GroupBox2, 12, 131, artwork::buttonFace(artwork::Face::DruckerEinrichten, false),
        artwork::buttonFace(artwork::Face::DruckerEinrichten, true),
        QStringLiteral("Klicken Sie hier, um einen anderen Drucker oder ein anderes Papierformat zu wählen"));
    SetupBtn = SetupBtnPair->Normal();
    SetupBtnDown = SetupBtnPair->Pressed();

    GroupBox3 = new QGroupBox(QStringLiteral("Kleberand"), TabSheet2);
    GroupBox3->setGeometry(306, 4, 284, 176);
    CheckBox8 = makeCheck(GroupBox3, 20, QStringLiteral("Kleberand"), true,
                          QStringLiteral("Aktiviert den Kleberand; dringend Empfohlen"));
    CheckBox9 = makeCheck(GroupBox3, 40, QStringLiteral("Kleberand bedrucken"), false,
                          QStringLiteral("Bedruckt den Kleberand; kann Weiße Stellen verhindern"));
    CheckBox10 = makeCheck(GroupBox3, 60, QStringLiteral("Kein Kleberand am Posterrand"), true,
                           QStringLiteral("Nutzt die Randblätter voll aus, indem auf den Kleberand verzichtet wird"));
    CutHintsCheck = makeCheck(GroupBox3, 80, QStringLiteral("Hinweise auf Rand drucken"), true,
                              QStringLiteral("Druckt auf die Kleberänder (außer am Posterrand) Hinweise, dass NICHT abzuschneiden ist"));
    MakeLabel(GroupBox3, QStringLiteral("Kleberand rechts in %:"), 12, 114);
    // Both spin edits share x 132 and width 52, so they end at 184, left of the drawing at 192.
    KrandxlEd = MakeSpinEdit(GroupBox3, 132, 110, 52, {0, 10, 0, 1, 5},
                             QStringLiteral("Hier stellen Sie die Breite des rechten Kleberandes ein"));
    MakeLabel(GroupBox3, QStringLiteral("Kleberand unten in %:"), 12, 142);
    KrandylEd = MakeSpinEdit(GroupBox3, 132, 138, 52, {0, 10, 0, 1, 5},
                             QStringLiteral("Hier stellen Sie die Höhe des unteren Kleberandes ein"));
    Image1 = new QLabel(GroupBox3);
    // The drawing at four fifths of its size, beside the check boxes.
    Image1->setGeometry(192, 20, 80, 100);
    // Scaled contents stretch the pixmap to the label's 80 by 100, whatever size
    // artwork::sheetDrawing returns.
    Image1->setScaledContents(true);
    Image1->setPixmap(artwork::sheetDrawing());
    Image1->setToolTip(QStringLiteral("Eine Darstellung des Blattes mit Rand und Kleberand"));

    GroupBox1 = new QGroupBox(QStringLiteral("Hilfslinien besonders für Plakate"), TabSheet2);
    GroupBox1->setGeometry(8, 186, 290, 84);
    // Three rows 20 pixels apart, at 20, 40 and 60, fit inside the 84-pixel group box; the print
    // options box below uses the same rows.
    CheckBox1 = makeCheck(GroupBox1, 20, QStringLiteral("Schneidelinien"), true,
                          QStringLiteral("Diese Linien helfen bei weißen Stellen beim Abschneiden des Randes"));
    CheckBox2 = makeCheck(GroupBox1, 40, QStringLiteral("Klebelinien"), false,
                          QStringLiteral("Diese Linien helfen beim Genauen Kleben an weißen Stellen"));
    CheckBox3 = makeCheck(GroupBox1, 60, QStringLiteral("Keine Linien am Posterrand"), true,
                          QStringLiteral("Druckt keine Hilfslinien an den Rändern des Posters; erspart Scheidearbeit"));

    GroupBox4 = new QGroupBox(QStringLiteral("Druckoptionen"), TabSheet2);
    GroupBox4->setGeometry(306, 186, 284, 84);
    CheckBox4 = makeCheck(GroupBox4, 20, QStringLiteral("Zentrieren"), false,
                          QStringLiteral("Zentriert das Poster über alle Blätter"));
    CheckBox5 = makeCheck(GroupBox4, 40, QStringLiteral("Blatt voll nutzen"), false,
                          QStringLiteral("Versucht immer die Blätter in horizontaler oder vertikaler Richtung voll zu nutzen; beschränkt Editierfreiheit"));
    // Of the three print options, only "Nicht verzerren" starts checked.
    CheckBox6 = makeCheck(GroupBox4, 60, QStringLiteral("Nicht verzerren"), true,
                          QStringLiteral("Verhindert das das Bild verzerrt wird, indem das Seitenverhältnis immer beibehalten wird"));
}
