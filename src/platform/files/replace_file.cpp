#include "platform/files/replace_file.h"

#include <cerrno>
#include <fcntl.h>
#include <random>
#include <string>
#include <sys/stat.h>

#include "platform/files/file_descriptor.h"

namespace files {

namespace {

bool writeAll(int fd, std::span<const std::uint8_t> data)
{
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += std::size_t(n);
    }
    return true;
}

std::string folderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
}

// A new file in `folder` under a name nobody else holds. Creating it with mode 0666 lets the
// process's umask give a fresh file its usual permissions, without reading the umask (which
// takes setting it, for every thread of the process at once).
int createTemporary(const std::string& folder, std::string& name)
{
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    thread_local std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> letter(0, sizeof kLetters - 2);
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = folder + ".replacing-";
        for (int i = 0; i < 8; ++i)
            name += kLetters[letter(random)];
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
        if (fd >= 0 || (errno != EEXIST && errno != EINTR))
            return fd;
    }
    return -1;
}

} // namespace

bool writeFileReplacing(const char* path, std::span<const std::uint8_t> data)
{
    struct stat old {};
    const bool replacing = ::stat(path, &old) == 0;
    if (replacing ? !S_ISREG(old.st_mode) : errno != ENOENT)
        return false;
    std::string temp;
    FileDescriptor fd(createTemporary(folderOf(path), temp));
    if (!fd.valid())
        return false;
    const bool ok = (!replacing || ::fchmod(fd.get(), old.st_mode & 07777) == 0) && writeAll(fd.get(), data) &&
                    ::fsync(fd.get()) == 0 && fd.close() && ::rename(temp.c_str(), path) == 0;
    if (!ok)
        ::unlink(temp.c_str());
    return ok;
}

} // namespace files
