#include "platform/files/whole_file.h"

#include <cerrno>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>

#include "platform/files/file_descriptor.h"

namespace files {

namespace {

bool readableSize(const struct stat& st, std::int64_t maxBytes)
{
    return S_ISREG(st.st_mode) && st.st_size <= maxBytes;
}

} // namespace

ReadResult readWholeFile(const char* path, std::int64_t maxBytes)
{
    ReadResult result;
    // Looking first keeps a device from being opened at all (opening some has effects of its
    // own); the descriptor is looked at again, since the name may have changed meanwhile.
    struct stat st {};
    if (::stat(path, &st) != 0) {
        result.status = errno == ENOENT ? ReadStatus::Missing : ReadStatus::Refused;
        return result;
    }
    result.status = ReadStatus::Refused;
    if (!readableSize(st, maxBytes))
        return result;
    // Without O_NONBLOCK a FIFO put in the file's place would block the open until a writer came.
    int opened = -1;
    do
        opened = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    while (opened < 0 && errno == EINTR);
    FileDescriptor fd(opened);
    if (!fd.valid()) {
        if (errno == ENOENT)
            result.status = ReadStatus::Missing;
        return result;
    }
    if (::fstat(fd.get(), &st) != 0 || !readableSize(st, maxBytes))
        return result;
    const std::size_t size = std::size_t(st.st_size);
    FileBytes file;
    file.data.reset(new (std::nothrow) std::uint8_t[size > 0 ? size : 1]);
    if (!file.data)
        return result;
    // A file that shrinks meanwhile is taken as far as it goes.
    while (file.size < size) {
        const ssize_t n = ::read(fd.get(), file.data.get() + file.size, size - file.size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return result;
        if (n == 0)
            break;
        file.size += std::size_t(n);
    }
    result.status = ReadStatus::Read;
    result.file = std::move(file);
    return result;
}

} // namespace files
