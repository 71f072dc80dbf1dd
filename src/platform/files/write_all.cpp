/*
 * Calls write until every byte is out, retrying on EINTR.
 */
#include "platform/files/write_all.h"

#include <cerrno>
#include <unistd.h>

namespace files {

bool writeAll(int fd, const void* data, std::size_t size)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, bytes + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        // A write that takes zero bytes would make the loop spin forever, so it is reported as
        // ENOSPC, a full disk.
        if (n == 0)
            errno = ENOSPC; // the file takes no more bytes
        if (n <= 0)
            return false;
        done += std::size_t(n);
    }
    return true;
}

} // namespace files
