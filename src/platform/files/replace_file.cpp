#include "platform/files/replace_file.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>

#include "platform/files/file_descriptor.h"
#include "platform/files/temporary_file.h"
#include "platform/files/write_all.h"

namespace files {

namespace {

std::string folderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
}

} // namespace

bool writeFileReplacing(const char* path, std::span<const std::uint8_t> data)
{
    struct stat old {};
    const bool replacing = ::stat(path, &old) == 0;
    if (replacing ? !S_ISREG(old.st_mode) : errno != ENOENT)
        return false;
    // Renaming needs only the folder's permission: a file that this process may not write (write
    // protected, or another user's in a shared folder) is refused as writing it in place would be.
    if (replacing && ::faccessat(AT_FDCWD, path, W_OK, AT_EACCESS) != 0)
        return false;
    // Mode 0666 lets the process's umask give a fresh file its usual permissions, without
    // reading the umask (which takes setting it, for every thread of the process at once).
    std::string temp;
    FileDescriptor fd(createTemporaryFile(AT_FDCWD, folderOf(path) + ".replacing-", 0666, temp));
    if (!fd.valid())
        return false;
    const bool ok = (!replacing || ::fchmod(fd.get(), old.st_mode & 07777) == 0) &&
                    writeAll(fd.get(), data.data(), data.size()) && ::fsync(fd.get()) == 0 && fd.close() &&
                    ::rename(temp.c_str(), path) == 0;
    if (!ok)
        ::unlink(temp.c_str());
    return ok;
}

bool writeFileReplacing(const char* path, std::string_view text)
{
    return writeFileReplacing(path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

} // namespace files
