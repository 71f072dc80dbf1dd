#include "platform/files/lock_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>

namespace files {

namespace {

// The lock file is only ever locked, never read or written; it is opened for writing all the
// same, as locks over NFS are byte-range locks that an exclusive one needs writing for.
FileDescriptor openLockFile(const char* path)
{
    // Whatever else stands under the name is not opened at all: opening a device can have
    // effects of its own. O_NONBLOCK keeps a FIFO swapped in meanwhile from blocking the open.
    struct stat st {};
    if (::lstat(path, &st) == 0 && !S_ISREG(st.st_mode))
        return {};
    int opened = -1;
    do
        opened = ::open(path, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0600);
    while (opened < 0 && errno == EINTR);
    FileDescriptor fd(opened);
    if (fd && (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)))
        return {};
    return fd;
}

} // namespace

FileLock lockFile(const char* path, std::chrono::milliseconds wait)
{
    FileLock lock;
    FileDescriptor fd = openLockFile(path);
    if (!fd)
        return lock;
    // A lock that is not had at once is asked for again after short pauses, not waited for
    // without end: a program that hangs while holding it must not hang every other one.
    constexpr std::chrono::milliseconds kPause(10);
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        if (::flock(fd.get(), LOCK_EX | LOCK_NB) == 0) {
            lock.status = LockStatus::Locked;
            lock.fd = std::move(fd);
            return lock;
        }
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK)
            return lock;
        if (std::chrono::steady_clock::now() >= deadline) {
            lock.status = LockStatus::Busy;
            return lock;
        }
        std::this_thread::sleep_for(kPause);
    }
}

} // namespace files
