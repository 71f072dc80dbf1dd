#include "platform/vcl/application.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <vector>

#include "platform/messages/user_notice.h"
#include "platform/vcl/message_box.h"
#include "support/qstring_print.h"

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

// The layers below the windows tell the user through the messages layer; once set up, that is a
// box with no owner, the program's title, no icon and an OK button.
TEST(SetUpApplication, ShowsNoticesFromBelowAsPlainBoxes)
{
    msg::NoticeSinkScope removedAfterwards;
    std::vector<vcl::MessageBoxCall> calls;
    vcl::MessageBoxResponderScope recorded([&](const vcl::MessageBoxCall& call) {
        calls.push_back(call);
        return int(vcl::IDOK);
    });
    vcl::SetUpApplication(*qApp, QStringLiteral("Murvello 2.1"));
    msg::notifyUser(QStringLiteral("Konnte Bitmap nicht erzeugen!"));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].text, "Konnte Bitmap nicht erzeugen!");
    EXPECT_EQ(calls[0].caption, "Murvello 2.1");
    EXPECT_EQ(calls[0].icon, vcl::MsgIcon::None);
    EXPECT_EQ(calls[0].buttons, vcl::MsgButtons::Ok);
    EXPECT_EQ(calls[0].owner, nullptr);
}

} // namespace
