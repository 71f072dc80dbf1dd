// Window handles and the delivery of messages on the user-interface thread.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>
#include <thread>
#include <vector>

#include "platform/messages/window_messages.h"

namespace {

// One delivery as the receiver saw it, with the thread the receiver ran on, so a test can tell
// where delivery happened.
struct Seen {
    gdi::UINT message;
    std::uintptr_t wParam;
    std::intptr_t lParam;
    QThread* thread;
};

// Registers a receiver on construction and unregisters it on destruction, so each test's handle is
// closed when the object leaves scope; the receiver appends to `seen` through `this`.
class Window {
public:
    Window()
        : handle(msg::RegisterWindow([this](gdi::UINT m, std::uintptr_t w, std::intptr_t l) {
              seen.push_back({m, w, l, QThread::currentThread()});
          }))
    {
    }
    ~Window() { msg::UnregisterWindow(handle); }
    gdi::HWND handle;
    std::vector<Seen> seen;
};

TEST(WindowMessages, HandlesAreNonzeroAndNeverReused)
{
    std::vector<gdi::HWND> handles;
    for (int i = 0; i < 5; ++i) {
        // Each Window is destroyed at the end of its iteration, so a distinct handle every time
        // shows that closed handles are not handed out again.
        Window w;
        EXPECT_NE(w.handle, 0u);
        for (gdi::HWND h : handles)
            EXPECT_NE(h, w.handle);
        handles.push_back(w.handle);
    }
}

TEST(WindowMessages, SendOnTheUiThreadDeliversAtOnce)
{
    Window w;
    // Sent on the UI thread, the receiver runs inside the call, so `seen` is already filled when
    // SendMessage returns.
    EXPECT_TRUE(msg::SendMessage(w.handle, 0x0400, 42, -7));
    ASSERT_EQ(w.seen.size(), 1u);
    EXPECT_EQ(w.seen[0].message, 0x0400u);
    EXPECT_EQ(w.seen[0].wParam, 42u);
    EXPECT_EQ(w.seen[0].lParam, -7);
}

TEST(WindowMessages, UnknownOrClosedWindowsGetNothing)
{
    gdi::HWND closed;
    {
        Window w;
        closed = w.handle;
    }
    // The inner block's Window unregistered this handle on leaving scope; send and post both
    // report false instead of delivering, as they do for handle 0.
    EXPECT_FALSE(msg::SendMessage(closed, 0x0400, 1, 0));
    EXPECT_FALSE(msg::PostMessage(closed, 0x0400, 1, 0));
    EXPECT_FALSE(msg::SendMessage(0, 0x0400, 1, 0));
}

TEST(WindowMessages, PostWaitsForTheEventLoopInOrder)
{
    Window w;
    EXPECT_TRUE(msg::PostMessage(w.handle, 0x0400, 1, 0));
    EXPECT_TRUE(msg::PostMessage(w.handle, 0x0400, 2, 0));
    // Posted messages wait in the queue and arrive only when the event loop runs, in the order
    // they were posted.
    EXPECT_TRUE(w.seen.empty());
    QCoreApplication::processEvents();
    ASSERT_EQ(w.seen.size(), 2u);
    EXPECT_EQ(w.seen[0].wParam, 1u);
    EXPECT_EQ(w.seen[1].wParam, 2u);
}

TEST(WindowMessages, WindowClosedBeforeDeliveryGetsNothing)
{
    int calls = 0;
    const gdi::HWND handle = msg::RegisterWindow([&](gdi::UINT, std::uintptr_t, std::intptr_t) { ++calls; });
    EXPECT_TRUE(msg::PostMessage(handle, 0x0400, 1, 0));
    // The message is already queued when the window is unregistered; the test requires that it be
    // dropped at delivery, so the callback is never called.
    msg::UnregisterWindow(handle);
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, 0);
}

TEST(WindowMessages, SendFromAnotherThreadArrivesOnTheUiThread)
{
    Window w;
    bool sent = false;
    std::thread worker([&] { sent = msg::SendMessage(w.handle, 0x0400, 77, 0); });
    // After the join the send has returned true, yet the receiver has not run: a send from another
    // thread is queued for the UI thread rather than delivered at once.
    worker.join();
    EXPECT_TRUE(sent);
    EXPECT_TRUE(w.seen.empty());
    QCoreApplication::processEvents();
    ASSERT_EQ(w.seen.size(), 1u);
    EXPECT_EQ(w.seen[0].wParam, 77u);
    EXPECT_EQ(w.seen[0].thread, QCoreApplication::instance()->thread());
}

TEST(WindowMessages, ReceiverMayCloseItself)
{
    gdi::HWND handle = 0;
    int calls = 0;
    // The lambda reads `handle` by reference, so it unregisters the value assigned here; closing
    // itself during its own delivery is allowed, and the next send then fails.
    handle = msg::RegisterWindow([&](gdi::UINT, std::uintptr_t, std::intptr_t) {
        ++calls;
        msg::UnregisterWindow(handle);
    });
    EXPECT_TRUE(msg::SendMessage(handle, 0x0400, 0, 0));
    EXPECT_FALSE(msg::SendMessage(handle, 0x0400, 0, 0));
    EXPECT_EQ(calls, 1);
}

} // namespace
