/*
 * Calls read until size bytes are in, retries on EINTR and stops early at end of file; any other
 * error returns -1, even after some bytes were read.
 */
#include "platform/files/read_all.h"

#include <cerrno>
#include <unistd.h>

namespace files {

ssize_t readAll(int fd, void* data, std::size_t size)
{
    auto* bytes = static_cast<unsigned char*>(data);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::read(fd, bytes + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        done += std::size_t(n);
    }
    return ssize_t(done);
}

} // namespace files
