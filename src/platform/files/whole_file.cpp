#include "platform/files/whole_file.h"

#include <cerrno>
#include <new>
#include <sys/stat.h>

#include "platform/files/read_all.h"
#include "platform/files/regular_file.h"

namespace files {

ReadResult readWholeFile(const char* path, std::int64_t maxBytes)
{
    ReadResult result;
    struct stat st {};
    FileDescriptor fd = openRegularFile(path, st);
    if (!fd.valid()) {
        result.status = errno == ENOENT ? ReadStatus::Missing : ReadStatus::Refused;
        return result;
    }
    result.status = ReadStatus::Refused;
    if (st.st_size > maxBytes)
        return result;
    const std::size_t size = std::size_t(st.st_size);
    FileBytes file;
    file.data.reset(new (std::nothrow) std::uint8_t[size > 0 ? size : 1]);
    if (!file.data)
        return result;
    // A file that shrinks meanwhile is taken as far as it goes.
    const ssize_t read = readAll(fd.get(), file.data.get(), size);
    if (read < 0)
        return result;
    file.size = std::size_t(read);
    result.status = ReadStatus::Read;
    result.file = std::move(file);
    return result;
}

} // namespace files
