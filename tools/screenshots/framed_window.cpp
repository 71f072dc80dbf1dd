#include "framed_window.h"

#include <QAbstractNativeEventFilter>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {

// How long the window manager may take to frame a window that has been shown.
constexpr int kFrameTimeout = 5000;
// After the frame is mapped, the window manager draws its title bar and our window its own
// contents (a file dialog lists its folder in the background); nothing says when that is done.
constexpr int kSettle = 250;

xcb_connection_t* Connection()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

template <class Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

bool Viewable(xcb_connection_t* connection, xcb_window_t window)
{
    ReplyPtr<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr), &std::free);
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

// The window manager's frame: the window's ancestor right below the root, or 0 while the window
// manager has not taken the window in (the window is then the root's child itself).
xcb_window_t FrameOf(xcb_connection_t* connection, xcb_window_t window)
{
    xcb_window_t current = window;
    for (;;) {
        ReplyPtr<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(connection, xcb_query_tree(connection, current), nullptr), &std::free);
        if (!tree)
            return 0;
        if (tree->parent == tree->root || tree->parent == XCB_WINDOW_NONE)
            return current == window ? 0 : current;
        current = tree->parent;
    }
}

// The frame once the window and the frame are both on the screen, else 0.
xcb_window_t ShownFrame(xcb_connection_t* connection, const QWidget& window)
{
    const QWindow* handle = window.windowHandle();
    if (handle == nullptr || !handle->isExposed())
        return 0;
    const auto id = xcb_window_t(window.winId());
    const xcb_window_t frame = FrameOf(connection, id);
    return frame != 0 && Viewable(connection, frame) && Viewable(connection, id) ? frame : 0;
}

// Looks again at the window after each X event that can change whether it is framed and shown:
// the window manager reparents, maps and moves it, sets its frame extents, and the X server
// exposes it.
class FrameWatch : public QAbstractNativeEventFilter {
public:
    FrameWatch(xcb_connection_t* connection, QWidget& window, QEventLoop& loop)
        : connection_(connection), window_(window), loop_(loop)
    {
    }

    xcb_window_t frame() const { return frame_; }

    void check()
    {
        if (frame_ == 0 && (frame_ = ShownFrame(connection_, window_)) != 0)
            loop_.quit();
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        switch (static_cast<xcb_generic_event_t*>(message)->response_type & 0x7f) {
        case XCB_REPARENT_NOTIFY:
        case XCB_MAP_NOTIFY:
        case XCB_CONFIGURE_NOTIFY:
        case XCB_PROPERTY_NOTIFY:
        case XCB_EXPOSE:
            // After Qt has taken the event in: the window counts as exposed only then.
            QTimer::singleShot(0, loop_.parent(), [this] { check(); });
            break;
        default:
            break;
        }
        return false;
    }

private:
    xcb_connection_t* connection_;
    QWidget& window_;
    QEventLoop& loop_;
    xcb_window_t frame_ = 0;
};

void RunEventsFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

QImage GrabFramedWindow(QWidget& window)
{
    xcb_connection_t* connection = Connection();
    if (connection == nullptr || !window.isWindow() || !window.isVisible())
        return {};
    QObject owner;
    QEventLoop loop(&owner);
    FrameWatch watch(connection, window, loop);
    QCoreApplication::instance()->installNativeEventFilter(&watch);
    watch.check();
    if (watch.frame() == 0) {
        QTimer::singleShot(kFrameTimeout, &loop, &QEventLoop::quit);
        loop.exec();
    }
    QCoreApplication::instance()->removeNativeEventFilter(&watch);
    if (watch.frame() == 0)
        return {};
    RunEventsFor(kSettle);
    // The screen's pixels inside the frame: the title bar, the border and the window itself.
    return window.screen()->grabWindow(watch.frame()).toImage();
}
