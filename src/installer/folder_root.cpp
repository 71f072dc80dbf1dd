#include "installer/folder_root.h"

#include <cerrno>
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/syscall.h>

#include "installer/install_paths.h"

namespace quillset {

namespace {

constexpr int kLookupFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;
constexpr int kReadFlags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

} // namespace

files::FileDescriptor openBeneath(int root, const QByteArray& relative, int flags)
{
    struct open_how how {};
    how.flags = std::uint64_t(flags);
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS;
    const char* path = relative.isEmpty() ? "." : relative.constData();
    // EAGAIN: a rename elsewhere raced with the lookup; it is safe to ask again.
    for (int attempt = 0; attempt < 16; ++attempt) {
        const long fd = ::syscall(SYS_openat2, root, path, &how, sizeof how);
        if (fd >= 0)
            return files::FileDescriptor(int(fd));
        if (errno == ENOSYS || errno == EPERM)
            return openByParts(root, relative, flags);
        if (errno != EAGAIN && errno != EINTR)
            return {};
    }
    return {};
}

files::FileDescriptor openByParts(int root, const QByteArray& relative, int flags)
{
    QList<QByteArray> parts;
    for (const QByteArray& part : relative.split('/')) {
        if (part == "..")
            return {};
        if (!part.isEmpty() && part != ".")
            parts.append(part);
    }
    files::FileDescriptor opened(::fcntl(root, F_DUPFD_CLOEXEC, 0));
    for (qsizetype i = 0; opened && i < parts.size(); ++i) {
        // With O_PATH, O_NOFOLLOW opens a symlink itself, which O_DIRECTORY then refuses; any
        // other open refuses it at once.
        const int partFlags = (i + 1 < parts.size() ? kLookupFlags : flags) | O_NOFOLLOW;
        opened = files::FileDescriptor(::openat(opened.get(), parts[i].constData(), partFlags));
    }
    return opened;
}

files::FileDescriptor openFolderBeneath(int root, const QByteArray& relative)
{
    return openBeneath(root, relative, kLookupFlags);
}

files::FileDescriptor openFolderByParts(int root, const QByteArray& relative)
{
    return openByParts(root, relative, kLookupFlags);
}

FolderRoot::FolderRoot(const QString& folder)
{
    const std::optional<QByteArray> path = nativePath(folder.isEmpty() ? QStringLiteral("/") : folder);
    if (path)
        fd_ = files::FileDescriptor(::open(path->constData(), kLookupFlags));
}

files::FileDescriptor FolderRoot::openParentOf(const QString& name, QByteArray& leaf) const
{
    const std::optional<QByteArray> path = nativePath(name);
    if (!fd_ || !path)
        return {};
    const qsizetype slash = path->lastIndexOf('/');
    leaf = path->mid(slash + 1);
    if (leaf.isEmpty() || leaf == "." || leaf == "..")
        return {};
    return openFolderBeneath(fd_.get(), slash < 0 ? QByteArray() : path->left(slash));
}

bool FolderRoot::lookAt(const QByteArray& path, struct stat& info) const
{
    if (!fd_ || path.isEmpty())
        return false;
    // A path descriptor opens nothing.
    const files::FileDescriptor found = openBeneath(fd_.get(), path, O_PATH | O_CLOEXEC);
    return found && ::fstat(found.get(), &info) == 0;
}

bool FolderRoot::holdsFile(const QString& name) const
{
    const std::optional<QByteArray> path = nativePath(name);
    struct stat info;
    return path && lookAt(*path, info) && S_ISREG(info.st_mode);
}

files::FileDescriptor FolderRoot::openFile(const QString& name, struct stat& info) const
{
    const std::optional<QByteArray> path = nativePath(name);
    // What the name leads to is looked at first.
    if (!path || !lookAt(*path, info) || !S_ISREG(info.st_mode))
        return {};
    // Opened again by name, it must still be the file looked at.
    files::FileDescriptor fd = openBeneath(fd_.get(), *path, kReadFlags);
    struct stat opened;
    if (!fd || ::fstat(fd.get(), &opened) != 0 || opened.st_dev != info.st_dev || opened.st_ino != info.st_ino)
        return {};
    info = opened;
    return fd;
}

} // namespace quillset
