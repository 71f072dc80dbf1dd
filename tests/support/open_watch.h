#pragma once
// Tells whether a file was opened: the kernel queues an inotify event for every open of a
// watched file as the open happens, FIFOs and devices included, so the answer needs no waiting.
#include <gtest/gtest.h>

#include <string>
#include <sys/inotify.h>
#include <unistd.h>

namespace testsupport {

class OpenWatch {
public:
    explicit OpenWatch(const std::string& path) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        EXPECT_GE(fd_, 0);
        EXPECT_GE(::inotify_add_watch(fd_, path.c_str(), IN_OPEN), 0) << path;
    }
    ~OpenWatch() { ::close(fd_); }
    OpenWatch(const OpenWatch&) = delete;
    OpenWatch& operator=(const OpenWatch&) = delete;

    // Whether the file was opened since the watch began.
    bool Opened() const
    {
        alignas(inotify_event) char events[4096];
        const ssize_t n = ::read(fd_, events, sizeof events);
        for (ssize_t at = 0; at < n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(events + at);
            if (event->mask & IN_OPEN)
                return true;
            at += ssize_t(sizeof(inotify_event) + event->len);
        }
        return false;
    }

private:
    int fd_;
};

} // namespace testsupport
