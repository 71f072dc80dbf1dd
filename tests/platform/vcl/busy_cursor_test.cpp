/*
 * Checks that vcl::BusyCursor guards show the wait cursor as the application's override cursor
 * while they live, that they nest, and that no override remains once the last one ends.
 */
#include "platform/vcl/busy_cursor.h"

#include <QCursor>
#include <QGuiApplication>
#include <gtest/gtest.h>

namespace {

// Takes the absence of an override as the arrow.
Qt::CursorShape shown()
{
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor ? cursor->shape() : Qt::ArrowCursor;
}

TEST(BusyCursorTest, ShowsTheBusyCursorWhileAGuardLivesAndNests)
{
    // The test needs a start with no override cursor already set.
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    {
        const vcl::BusyCursor outer;
        EXPECT_EQ(shown(), Qt::WaitCursor);
        {
            const vcl::BusyCursor inner;
            EXPECT_EQ(shown(), Qt::WaitCursor);
        }
        // The inner guard's end leaves the outer one's cursor.
        EXPECT_EQ(shown(), Qt::WaitCursor);
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace
