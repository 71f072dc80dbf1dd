#include "platform/files/regular_file.h"

#include <cerrno>
#include <fcntl.h>

namespace files {

FileDescriptor openRegularFile(const char* path, struct stat& info)
{
    if (::stat(path, &info) != 0)
        return {};
    if (!S_ISREG(info.st_mode)) {
        errno = EINVAL;
        return {};
    }
    // The name may have been put to something else meanwhile: the descriptor is looked at again,
    // and O_NONBLOCK keeps a FIFO swapped in from blocking the open.
    int opened = -1;
    do
        opened = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    while (opened < 0 && errno == EINTR);
    FileDescriptor fd(opened);
    if (fd && (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode))) {
        errno = EINVAL;
        return {};
    }
    return fd;
}

} // namespace files
