/*
 * Builds the "Retuschieren" tab at fixed pixel positions. A 201-pixel column holds the command
 * buttons, the filter box with its go button, the zoom box and the progress bar, and a scroll box
 * beside it holds the retouch view.
 */
#include <QComboBox>
#include <QLabel>
#include <QPalette>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>

#include "mainwindow/form_controls.h"
#include "mainwindow/main_form.h"
#include "platform/vcl/paint_box.h"
#include "platform/vcl/spin_edit.h"

namespace {

// Every command button shares x 8 and width 201, so each ends at 209 like the filter row and
// progress bar below; only the top differs.
QPushButton* makeButton(QWidget* parent, int top, const QString& caption, const QString& hint)
{
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(8, top, 201, 25);
    button->setToolTip(hint);
    return button;
}

} // namespace

// "Retuschieren": the commands in a column at the left, the retouch view at the right.
void TMainForm::BuildRetouchTab()
{
    // The & in each caption marks the Alt shortcut letter. HellpBtn gets an empty hint and so
    // shows no tooltip.
    HellpBtn = makeButton(TabSheet8, 8, QStringLiteral("Helligkeit und &Kontrast"), QString());
    RotLeftBtn = makeButton(TabSheet8, 40, QStringLiteral("&90° nach links rotieren"),
                            QStringLiteral("Rotiert das Bild um 90° nach links"));
    RotRightBtn = makeButton(TabSheet8, 68, QStringLiteral("9&0° nach rechts rotieren"),
                             QStringLiteral("Rotiert das Bild um 90° nach rechts"));
    FlipHBtn = makeButton(TabSheet8, 100, QStringLiteral("&Horizontal spiegeln"),
                          QStringLiteral("Spiegelt das Bild an einer horizontalen Achse"));
    FlipVBtn = makeButton(TabSheet8, 128, QStringLiteral("&Vertikal spiegeln"),
                          QStringLiteral("Spiegelt das Bild an einer vertikalen Achse"));
    SchnittBtn = makeButton(TabSheet8, 160, QStringLiteral("&Rand abschneiden"),
                            QStringLiteral("Schneidet den Rand ab, und läßt das markierte Stück übrig"));
    // This is a copy of the button's own palette with only the text colour changed, so nothing
    // else about its look changes.
    QPalette maroon = SchnittBtn->palette();
    maroon.setColor(QPalette::ButtonText, QColor(128, 0, 0));
    SchnittBtn->setPalette(maroon);
    SaveBtn = makeButton(TabSheet8, 192, QStringLiteral("Bild Speichern &unter..."),
                         QStringLiteral("Speichert das Bild in einer Datei"));

    // The combo box (8 + 152) and Go (164 + 45) both end at 209. Spanning 225 to 249 against the
    // combo's 226 to 248, Go shares its centre line. No entries are added here, and the box is not
    // editable.
    FilterComboBox = new QComboBox(TabSheet8);
    FilterComboBox->setGeometry(8, 226, 152, 22);
    FilterComboBox->setEditable(false);
    GoFilterBtn = new QPushButton(QStringLiteral("&Go"), TabSheet8);
    GoFilterBtn->setGeometry(164, 225, 45, 24);

    RxLabel7 = MakeLabel(TabSheet8, QStringLiteral("Zoom:"), 8, 262);
    ZoomEd2 = MakeSpinEdit(TabSheet8, 48, 258, 73, {0.1, 10.0, 2, 0.1, 1.0},
                           QStringLiteral("Dient der Vergrößerung und Verkleinerung der Ansicht des Bildes"));
    ProRetusche = MakeProgressBar(TabSheet8, 8, 288, 201, 16,
                                  QStringLiteral("Zeigt den Fortschritt der aktuellen Aktion an"));

    ScrollBox1 = MakeViewScrollBox(TabSheet8, PaintBox2,
                                   QStringLiteral("Mit dem Rahmen legen Sie die Grenze fürs Abscheiden fest"));
}
