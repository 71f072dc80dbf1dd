/*
 * Lets one FsyncLog at a time see the flushes: its constructor puts it in a file-wide pointer and
 * its destructor clears that pointer. Each wrapped fsync records the flushed descriptor's inode
 * and the inode the watched name holds at that moment, then calls the real fsync. lstat is used so
 * that a link under the watched name gives its own inode.
 */
#include "fsync_log.h"

#include <sys/stat.h>
#include <utility>

namespace testsupport {

namespace {

FsyncLog* current = nullptr;

ino_t inodeOf(const std::string& path)
{
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

} // namespace

FsyncLog::FsyncLog(std::string watched) : watched_(std::move(watched))
{
    current = this;
}

FsyncLog::~FsyncLog()
{
    current = nullptr;
}

void FsyncLog::record(int fd)
{
    struct stat st {};
    ::fstat(fd, &st);
    calls_.push_back({st.st_ino, inodeOf(watched_)});
}

} // namespace testsupport

extern "C" int __real_fsync(int fd);

extern "C" int __wrap_fsync(int fd)
{
    if (testsupport::current)
        testsupport::current->record(fd);
    return __real_fsync(fd);
}
