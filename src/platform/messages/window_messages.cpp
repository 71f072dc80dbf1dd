/*
 * Keeps a mutex-guarded map from window handle to receiver callback. SendMessage calls the
 * receiver directly on the user-interface thread and queues the call from other threads;
 * PostMessage always queues. Receivers are looked up again at delivery, so unregistering a window
 * drops messages still pending for it.
 */
#include "platform/messages/window_messages.h"

#include <QCoreApplication>
#include <QThread>
#include <mutex>
#include <unordered_map>

namespace msg {

namespace {

struct Registry {
    std::mutex mutex;
    std::unordered_map<gdi::HWND, Receiver> windows;
    // Handles start at 1 and only grow, so 0 is never a window.
    gdi::HWND next = 1;
};

Registry& registry()
{
    static Registry r;
    return r;
}

// The receiver is looked up at delivery, so a window closed meanwhile gets nothing; it is called
// outside the lock, so it may register or unregister windows itself.
void deliver(gdi::HWND window, gdi::UINT message, std::uintptr_t wParam, std::intptr_t lParam)
{
    // A copy, so the call runs on even if the window is unregistered meanwhile.
    Receiver receiver;
    {
        Registry& r = registry();
        std::lock_guard lock(r.mutex);
        auto it = r.windows.find(window);
        if (it == r.windows.end())
            return;
        receiver = it->second;
    }
    receiver(message, wParam, lParam);
}

bool known(gdi::HWND window)
{
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    return r.windows.count(window) != 0;
}

bool queue(gdi::HWND window, gdi::UINT message, std::uintptr_t wParam, std::intptr_t lParam)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return false;
    // Queued on the application object, so the lambda runs in the application's event loop.
    return QMetaObject::invokeMethod(
        app, [=] { deliver(window, message, wParam, lParam); }, Qt::QueuedConnection);
}

bool onUiThread()
{
    QCoreApplication* app = QCoreApplication::instance();
    // With no application there is nothing to queue to, so every thread counts as the
    // user-interface thread.
    return !app || QThread::currentThread() == app->thread();
}

} // namespace

gdi::HWND RegisterWindow(Receiver receiver)
{
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    const gdi::HWND handle = r.next++;
    r.windows.emplace(handle, std::move(receiver));
    return handle;
}

void UnregisterWindow(gdi::HWND window)
{
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.windows.erase(window);
}

bool SendMessage(gdi::HWND window, gdi::UINT message, std::uintptr_t wParam, std::intptr_t lParam)
{
    if (!known(window))
        return false;
    if (onUiThread()) {
        deliver(window, message, wParam, lParam);
        return true;
    }
    // From another thread the call does not wait: true means queued, not handled.
    return queue(window, message, wParam, lParam);
}

bool PostMessage(gdi::HWND window, gdi::UINT message, std::uintptr_t wParam, std::intptr_t lParam)
{
    return known(window) && queue(window, message, wParam, lParam);
}

} // namespace msg
