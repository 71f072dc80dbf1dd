#pragma once
// FIFOs in the place of files the programs read. A call that wrongly waits for the FIFO's writer
// must fail its test, not hang it: while the call runs (on the calling thread, so that it may
// make windows), a watchdog thread waits for it and, should it not come back, opens and closes
// the FIFO's other end, which lets a blocked open go on and the reads after it see the end of
// the data.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace testsupport {

inline void MakeFifo(const std::string& path)
{
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0) << path;
}

// Whether `call` came back by itself, without anybody opening the FIFO at `fifo` for writing.
template <class Call>
bool ReturnsWithoutAWriter(const std::string& fifo, Call&& call)
{
    std::mutex mutex;
    std::condition_variable returned;
    bool done = false;
    bool released = false;
    std::thread watchdog([&] {
        std::unique_lock lock(mutex);
        // A call that does not block returns at once; the wait only bounds one that does.
        if (returned.wait_for(lock, std::chrono::seconds(30), [&] { return done; }))
            return;
        released = true;
        while (!returned.wait_for(lock, std::chrono::milliseconds(100), [&] { return done; })) {
            const int writer = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
            if (writer >= 0)
                ::close(writer);
        }
    });
    call();
    {
        std::lock_guard lock(mutex);
        done = true;
    }
    returned.notify_one();
    watchdog.join();
    return !released;
}

} // namespace testsupport
