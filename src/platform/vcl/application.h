#pragma once
// Application-wide look: Qt's German translations, so standard buttons read "Abbrechen", "Ja",
// "Nein"; and the fonts that stand in for the designed ones.
#include <QFont>

class QApplication;

namespace vcl {

// Loads qtbase_de from Qt's translations folder; false when it cannot be found.
bool InstallGermanTranslations(QApplication& app);
// Liberation Sans at 11 pixels (8 points at 96 dots per inch) in place of "MS Sans Serif".
void UseClassicFonts(QApplication& app);
QFont ClassicFont();
// Liberation Serif with the given character height in pixels, in place of "Times New Roman".
QFont SerifFont(int pixelHeight, bool bold);

} // namespace vcl
