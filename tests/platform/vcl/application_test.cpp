#include "platform/vcl/application.h"

#include <QApplication>
#include <gtest/gtest.h>

#include "platform/vcl/message_box.h"

namespace {

// The window system appends a set application display name to every window's title, so a
// dialog titled "Info" would show "Info — Murvello 2.1", cut in a narrow one.
TEST(SetUpApplication, LeavesEachWindowItsOwnCaption)
{
    const QString name = QCoreApplication::applicationName();
    vcl::SetUpApplication(*qApp, QStringLiteral("Murvello 2.1"));
    EXPECT_EQ(vcl::ApplicationTitle(), "Murvello 2.1");
    EXPECT_EQ(QApplication::font().pixelSize(), 11);
    // Without a display name of its own, Qt's display name follows the application name; one
    // set by the set-up would stay put.
    QCoreApplication::setApplicationName(QStringLiteral("probe"));
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), "probe");
    QCoreApplication::setApplicationName(name);
}

} // namespace
