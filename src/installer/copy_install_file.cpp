#include "installer/copy_install_file.h"

#include "installer/install_paths.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quillset {

namespace {

// A regular file opened for reading; FIFOs and devices are not opened at all, so that none
// can block the run.
int OpenSource(const QString& path, struct stat& info)
{
    const std::optional<QByteArray> native = NativePath(path);
    if (!native)
        return -1;
    const int fd = ::open(native->constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return -1;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool IsSameFile(const QByteArray& path, const struct stat& source)
{
    struct stat info;
    return ::stat(path.constData(), &info) == 0 && info.st_dev == source.st_dev && info.st_ino == source.st_ino;
}

// Creates or empties Dest, unless it is the source itself.
int CreateDest(const QString& path, const struct stat& source)
{
    const std::optional<QByteArray> native = NativePath(path);
    if (!native || IsSameFile(*native, source))
        return -1;
    return ::open(native->constData(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY, 0666);
}

// -1 on a read error.
ssize_t ReadBlock(int fd, char* buffer, std::size_t size)
{
    for (;;) {
        const ssize_t n = ::read(fd, buffer, size);
        if (n >= 0 || errno != EINTR)
            return n;
    }
}

// The bytes written before the first error, or -1 when that error came first.
ssize_t WriteBlock(int fd, const char* buffer, std::size_t size)
{
    std::size_t done = 0;
    while (done < size) {
        const ssize_t m = ::write(fd, buffer + done, size - done);
        if (m < 0 && errno == EINTR)
            continue;
        if (m < 0)
            return done == 0 ? -1 : ssize_t(done);
        if (m == 0)
            break;
        done += std::size_t(m);
    }
    return ssize_t(done);
}

// Times and permission bits by name after both files are closed; failures pass unreported.
void CopyFileTimes(const QString& dest, const struct stat& source)
{
    const std::optional<QByteArray> native = NativePath(dest);
    if (!native)
        return;
    const struct timespec times[2] = {source.st_atim, source.st_mtim};
    ::utimensat(AT_FDCWD, native->constData(), times, 0);
    ::chmod(native->constData(), source.st_mode & 0777);
}

void FinishFile(bool failed, InstallCounters& counters, InstallView& view)
{
    if (failed)
        view.ReportCopyFailure();
    view.SetFileProgress(0);
    view.SetTotalProgress(int(counters.TotalCopied * 100 / counters.TotalSize));
}

} // namespace

void CopyInstallFile(const QString& Source, const QString& Dest, const QString& DisplayName,
                     InstallCounters& counters, InstallView& view)
{
    view.ShowFileName(DisplayName);
    struct stat info;
    const int source = OpenSource(Source, info);
    if (source < 0)
        return FinishFile(true, counters, view);
    const int dest = CreateDest(Dest, info);
    if (dest < 0) {
        ::close(source);
        return FinishFile(true, counters, view);
    }

    bool failed = false;
    const std::int64_t size = info.st_size;
    std::int64_t copied = 0;
    char buffer[kCopyBlockSize];
    for (;;) {
        ssize_t n = ReadBlock(source, buffer, sizeof buffer);
        if (n < 0) {
            n = 0;
            failed = true;
        }
        copied += n;
        counters.TotalCopied += n;
        const int percent = size == 0 ? 100 : int(copied * 100 / size);
        ssize_t m = n == 0 ? 0 : WriteBlock(dest, buffer, std::size_t(n));
        if (m < 0) {
            m = 0;
            failed = true;
        }
        view.SetFileProgress(percent);
        view.HandlePendingMessages();
        if (m < n)
            failed = true;
        if (n == 0 || m != n)
            break;
    }
    if (::close(source) != 0)
        failed = true;
    if (::close(dest) != 0)
        failed = true;
    CopyFileTimes(Dest, info);
    FinishFile(failed, counters, view);
}

void RefuseInstallFile(const QString& DisplayName, InstallCounters& counters, InstallView& view)
{
    view.ShowFileName(DisplayName);
    FinishFile(true, counters, view);
}

std::optional<std::int64_t> InstallFileSize(const QString& Source)
{
    struct stat info;
    const int fd = OpenSource(Source, info);
    if (fd < 0)
        return std::nullopt;
    ::close(fd);
    return std::int64_t(info.st_size);
}

} // namespace quillset
