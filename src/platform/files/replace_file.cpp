#include "platform/files/replace_file.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>

#include "platform/files/file_descriptor.h"
#include "platform/files/write_all.h"

namespace files {

WriteResult writeFileReplacing(const char* path, std::span<const std::uint8_t> data, Durability durability)
{
    const std::string_view whole(path);
    const auto slash = whole.rfind('/');
    const std::string folderPath = slash == std::string_view::npos ? "." : std::string(whole.substr(0, slash + 1));
    const std::string name(slash == std::string_view::npos ? whole : whole.substr(slash + 1));
    // A path that ends in a slash names a folder.
    if (name.empty())
        return {WriteFailure::FolderInTheWay, EISDIR};
    const FileDescriptor folder(::open(folderPath.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!folder)
        return writeFailureOf(errno);
    struct stat old {};
    const bool replacing = ::fstatat(folder.get(), name.c_str(), &old, 0) == 0;
    if (!replacing && errno != ENOENT)
        return writeFailureOf(errno);
    if (replacing && !S_ISREG(old.st_mode))
        return S_ISDIR(old.st_mode) ? WriteResult{WriteFailure::FolderInTheWay, EISDIR}
                                    : WriteResult{WriteFailure::NotAFile, 0};
    // Renaming needs only the folder's permission: a file that this process may not write (write
    // protected, or another user's in a shared folder) is refused as writing it in place would be.
    if (replacing && ::faccessat(folder.get(), name.c_str(), W_OK, AT_EACCESS) != 0)
        return writeFailureOf(errno);
    // Mode 0666 lets the process's umask give a fresh file its usual permissions, without
    // reading the umask (which takes setting it, for every thread of the process at once).
    ReplacingFile file(folder.get(), name, ".replacing-", 0666);
    // The reason is taken before the temporary file is removed, which may set errno again.
    if (!file.isOpen() || (replacing && ::fchmod(file.fd(), old.st_mode & 07777) != 0) ||
        !writeAll(file.fd(), data.data(), data.size()) || !file.commit(durability))
        return writeFailureOf(errno);
    return {};
}

WriteResult writeFileReplacing(const char* path, std::string_view text, Durability durability)
{
    return writeFileReplacing(path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, durability);
}

} // namespace files
