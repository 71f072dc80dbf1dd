/*
 * Prepares the Qt application for both programs: SetUpApplication loads Qt's German translations,
 * makes the classic font the application default, sends notices from lower layers to message boxes
 * and stores a non-empty title as the default caption. The font helpers size fonts in pixels, not
 * points.
 */
#include "platform/vcl/application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "platform/messages/user_notice.h"
#include "platform/vcl/message_box.h"

namespace vcl {

bool InstallGermanTranslations(QApplication& app)
{
    // The translator is parented to the application, so it lives as long as app; on a failed load
    // it is deleted here and nothing is installed.
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QApplication::installTranslator(translator);
}

void SetUpApplication(QApplication& app, const QString& title)
{
    InstallGermanTranslations(app);
    UseClassicFonts(app);
    msg::setNoticeSink(showNoticeBox);
    if (!title.isEmpty())
        SetApplicationTitle(title);
}

QFont ClassicFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    // The designed font is 8 points at 96 dots per inch: 11 pixels, whatever the screen says.
    font.setPixelSize(11);
    return font;
}

void UseClassicFonts(QApplication& app)
{
    (void)app;
    QApplication::setFont(ClassicFont());
}

QFont SerifFont(int pixelHeight, bool bold)
{
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

} // namespace vcl
