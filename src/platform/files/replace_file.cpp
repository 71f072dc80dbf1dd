#include "platform/files/replace_file.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>

#include "platform/files/file_descriptor.h"
#include "platform/files/write_all.h"

namespace files {

bool writeFileReplacing(const char* path, std::span<const std::uint8_t> data, Durability durability)
{
    const std::string_view whole(path);
    const auto slash = whole.rfind('/');
    const std::string folderPath = slash == std::string_view::npos ? "." : std::string(whole.substr(0, slash + 1));
    const std::string name(slash == std::string_view::npos ? whole : whole.substr(slash + 1));
    if (name.empty())
        return false;
    const FileDescriptor folder(::open(folderPath.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!folder)
        return false;
    struct stat old {};
    const bool replacing = ::fstatat(folder.get(), name.c_str(), &old, 0) == 0;
    if (replacing ? !S_ISREG(old.st_mode) : errno != ENOENT)
        return false;
    // Renaming needs only the folder's permission: a file that this process may not write (write
    // protected, or another user's in a shared folder) is refused as writing it in place would be.
    if (replacing && ::faccessat(folder.get(), name.c_str(), W_OK, AT_EACCESS) != 0)
        return false;
    // Mode 0666 lets the process's umask give a fresh file its usual permissions, without
    // reading the umask (which takes setting it, for every thread of the process at once).
    ReplacingFile file(folder.get(), name, ".replacing-", 0666);
    return file.isOpen() && (!replacing || ::fchmod(file.fd(), old.st_mode & 07777) == 0) &&
           writeAll(file.fd(), data.data(), data.size()) && file.commit(durability);
}

bool writeFileReplacing(const char* path, std::string_view text, Durability durability)
{
    return writeFileReplacing(path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, durability);
}

} // namespace files
