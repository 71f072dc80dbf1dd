// Notices from below the windows reach the sink the widget layer installed, or standard error.
#include <gtest/gtest.h>

#include <vector>

#include "platform/messages/user_notice.h"
#include "support/qstring_print.h"

namespace {

// With a sink installed, a notice reaches only the sink and writes nothing to standard error;
// without one, it goes to standard error.
TEST(UserNotice, GoesToTheInstalledSinkElseToStandardError)
{
    const QString text = QStringLiteral("Das Gerät unterstützt die Funktion StretchBlt nicht!");
    std::vector<QString> shown;
    {
        // The sink lives only while this scope object does; leaving the block removes it, which
        // the second half of the test depends on.
        msg::NoticeSinkScope sink([&](const QString& t) { shown.push_back(t); });
        testing::internal::CaptureStderr();
        msg::notifyUser(text);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    }
    EXPECT_EQ(shown, std::vector<QString>{text});

    // No sink is installed any more, so the text is written to standard error with a newline
    // added, and `shown` keeps its single entry.
    testing::internal::CaptureStderr();
    msg::notifyUser(text);
    EXPECT_EQ(QString::fromStdString(testing::internal::GetCapturedStderr()), text + "\n");
    EXPECT_EQ(shown.size(), 1u);
}

} // namespace
