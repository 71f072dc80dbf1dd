#include <QFile>
#include <QRegularExpression>
#include <QTabWidget>

#include "main_form_fixture.h"

namespace {

QString shippedHelp()
{
    QFile file(QStringLiteral(MV_SOURCE_DIR "/assets/murvel2.hlp"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The text of the section under the heading with the given anchor, up to the next heading.
QString section(const QString& help, const QString& anchor)
{
    const QRegularExpression heading(QStringLiteral("<h2 id=\"%1\">(.*?)</h2>(.*?)(<h2|</body>)").arg(anchor),
                                     QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = heading.match(help);
    return match.hasMatch() ? match.captured(1) + match.captured(2) : QString();
}

} // namespace

// The help has a heading for each tab, named as the tab is, in the tabs' order.
TEST_F(MainFormTest, HelpHasASectionForEachTab)
{
    const QString help = shippedHelp();
    ASSERT_FALSE(help.isEmpty());
    qsizetype last = -1;
    for (int i = 0; i < form->PageControl1->count(); ++i) {
        const QString caption = form->PageControl1->tabText(i);
        const qsizetype at = help.indexOf(QStringLiteral("\">%1</h2>").arg(caption));
        EXPECT_GT(at, last) << caption.toStdString();
        last = at;
    }
}

// Scanning works: its section says how, with the names the tab and the scan dialog show.
TEST_F(MainFormTest, HelpDescribesScanningAsItWorks)
{
    const QString scanning = section(shippedHelp(), QStringLiteral("scannen"));
    ASSERT_FALSE(scanning.isEmpty());
    EXPECT_FALSE(scanning.contains(QStringLiteral("nicht verfügbar")));
    for (const char* name : {"„Twain Quelle Auswahl“", "„Go scan!“", "SANE", "„Auswählen“", "„Scannen“",
                             "„Abbrechen“", "Farbe", "Graustufen", "Schwarzweiß", "Auflösung"})
        EXPECT_TRUE(scanning.contains(QString::fromUtf8(name))) << name;
}
