#pragma once
// Application-wide look: Qt's German translations, so standard buttons read "Abbrechen", "Ja",
// "Nein"; and the fonts that stand in for the designed ones.
#include <QFont>
#include <QString>

class QApplication;

namespace vcl {

// What both programs set up before their first window: the German translations, the classic
// fonts, message boxes for the notices of the layers below and, when not empty, the application
// title that message boxes without a caption show.
// It sets no application display name on purpose: the window system would append one to every
// window's title ("Info — Murvello 2.1", cut to "Info — Murv..." in a narrow dialog), whereas
// each window shows exactly its own caption.
void SetUpApplication(QApplication& app, const QString& title);

// Loads qtbase_de from Qt's translations folder; false when it cannot be found.
bool InstallGermanTranslations(QApplication& app);
// Liberation Sans at 11 pixels (8 points at 96 dots per inch) in place of "MS Sans Serif".
void UseClassicFonts(QApplication& app);
QFont ClassicFont();
// Liberation Serif with the given character height in pixels, in place of "Times New Roman".
QFont SerifFont(int pixelHeight, bool bold);

} // namespace vcl
