#include "platform/files/make_folders.h"

#include <cerrno>
#include <string>
#include <sys/stat.h>

namespace files {

WriteResult makeFolders(const char* path)
{
    const std::string whole(path);
    // Each folder on the way, the last one included. One that is there already is passed,
    // whatever mkdir said about it: a read-only or foreign parent refuses even an existing name.
    std::size_t end = 0;
    do {
        end = whole.find('/', end + 1);
        const std::string part = whole.substr(0, end);
        if (part.empty() || ::mkdir(part.c_str(), 0777) == 0)
            continue;
        const int error = errno;
        struct stat info {};
        if (::stat(part.c_str(), &info) != 0)
            return writeFailureOf(error);
        if (!S_ISDIR(info.st_mode))
            return {WriteFailure::NotAFolder, ENOTDIR};
    } while (end != std::string::npos);
    return {};
}

} // namespace files
