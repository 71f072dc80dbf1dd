#include "platform/files/whole_file.h"

#include <algorithm>
#include <cerrno>
#include <new>
#include <sys/stat.h>

#include "platform/files/read_all.h"
#include "platform/files/regular_file.h"

namespace files {

namespace {

// Up to `maxBytes` of the file; a larger one is refused unless its start is wanted.
ReadResult readRegularFile(const char* path, std::int64_t maxBytes, bool startOfLarger)
{
    ReadResult result;
    struct stat st {};
    FileDescriptor fd = openRegularFile(path, st);
    if (!fd.valid()) {
        result.status = errno == ENOENT ? ReadStatus::Missing : ReadStatus::Refused;
        return result;
    }
    result.status = ReadStatus::Refused;
    if (st.st_size > maxBytes && !startOfLarger)
        return result;
    const std::size_t size = std::size_t(std::min<std::int64_t>(st.st_size, maxBytes));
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

} // namespace

ReadResult readWholeFile(const char* path, std::int64_t maxBytes)
{
    return readRegularFile(path, maxBytes, false);
}

ReadResult readFileStart(const char* path, std::int64_t maxBytes)
{
    return readRegularFile(path, maxBytes, true);
}

} // namespace files
