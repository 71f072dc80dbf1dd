/*
 * Reads whole regular files into one uninitialised buffer and writes files through a temporary
 * file that is renamed over the target. Fd closes its descriptor on every return path. Its close()
 * lets the writer check the result of close before the rename. The temporary file lives in the
 * target's folder, so rename replaces the target in one step and never crosses filesystems.
 */
#include "platform/zelbrix/file_io.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <new>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace zelbrix {

namespace {

class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() { if (fd_ >= 0) ::close(fd_); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    bool close()
    {
        // fd_ is set to -1 before closing, so the destructor never closes the descriptor a second
        // time, even when close fails.
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool writeAll(int fd, std::span<const std::uint8_t> data)
{
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        // Interrupted writes are retried. A write of 0 bytes counts as failure so the loop cannot
        // spin forever.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += std::size_t(n);
    }
    return true;
}

mode_t currentUmask()
{
    // The umask can only be read by setting it, so the old value is put back at once.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

} // namespace

std::optional<FileBytes> readWholeFile(const char* path)
{
    Fd fd(::open(path, O_RDONLY | O_CLOEXEC));
    struct stat st {};
    // Pipes and devices are refused because their st_size says nothing about their length. Files
    // larger than kMaxFileBytes are refused before allocation.
    if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > kMaxFileBytes)
        return std::nullopt;
    FileBytes file;
    const std::size_t size = std::size_t(st.st_size);
    // Allocates at least 1 byte, so an empty file still gets a non-null buffer. nothrow turns a
    // failed large allocation into nullopt.
    file.data.reset(new (std::nothrow) std::uint8_t[size > 0 ? size : 1]);
    if (!file.data)
        return std::nullopt;
    // A file that shrinks meanwhile is taken as far as it goes.
    while (file.size < size) {
        const ssize_t n = ::read(fd.get(), file.data.get() + file.size, size - file.size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            break;
        file.size += std::size_t(n);
    }
    return file;
}

bool writeFileReplacing(const char* path, std::span<const std::uint8_t> data)
{
    const std::string target(path);
    const auto slash = target.rfind('/');
    // For "pics/a.bmp" the folder is "pics/". For "a.bmp" it is "." plus the "/" added below,
    // giving "./.zelbrix-XXXXXX".
    const std::string folder = slash == std::string::npos ? std::string(".") : target.substr(0, slash + 1);
    std::string temp = folder + (slash == std::string::npos ? "/" : "") + ".zelbrix-XXXXXX";
    Fd fd(::mkstemp(temp.data()));
    if (fd.get() < 0)
        return false;
    // The new file gets the old one's permissions, or those of a freshly created file.
    struct stat st {};
    const mode_t mode = ::stat(path, &st) == 0 ? (st.st_mode & 07777) : (0666 & ~currentUmask());
    // mkstemp creates the file as owner-only, hence fchmod. The steps run in order and stop at the
    // first failure: chmod, write, fsync so the content is on disk before it replaces the old
    // file, close, then rename.
    const bool ok = ::fchmod(fd.get(), mode) == 0 && writeAll(fd.get(), data) && ::fsync(fd.get()) == 0 &&
                    fd.close() && ::rename(temp.c_str(), path) == 0;
    if (!ok)
        ::unlink(temp.c_str());
    return ok;
}

} // namespace zelbrix
