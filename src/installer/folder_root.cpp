/*
 * Opens names only beneath a folder descriptor. openBeneath asks openat2 to resolve beneath the
 * root without magic links, and falls back to openByParts, which walks the name a part at a time,
 * refusing symlinks and "..". FolderRoot keeps the root's descriptor, or the errno of its failed
 * open, which every later lookup returns. openFile first looks at the target through a path-only
 * descriptor and refuses anything but a regular file. Only then does it open the file for reading
 * and check that device and inode still match.
 */
#include "installer/folder_root.h"

#include <cerrno>
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/syscall.h>

#include "installer/install_paths.h"

namespace quillset {

namespace {

// A path-only descriptor of a folder, enough to look names up beneath it.
constexpr int kLookupFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;
// O_NONBLOCK keeps the open from blocking, and O_NOCTTY keeps a terminal from becoming the
// controlling one.
constexpr int kReadFlags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

} // namespace

Opened openBeneath(int root, const QByteArray& relative, int flags)
{
    struct open_how how {};
    how.flags = std::uint64_t(flags);
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS;
    // An empty name stands for the root itself.
    const char* path = relative.isEmpty() ? "." : relative.constData();
    // EAGAIN: a rename elsewhere raced with the lookup; it is safe to ask again.
    int error = EAGAIN;
    // At most 16 tries, and only after EAGAIN or EINTR. Any other error ends the loop at once.
    for (int attempt = 0; attempt < 16; ++attempt) {
        const long fd = ::syscall(SYS_openat2, root, path, &how, sizeof how);
        if (fd >= 0)
            return files::FileDescriptor(int(fd));
        error = errno;
        // The call is not available here, so the part-by-part walk takes over with the same flags.
        if (error == ENOSYS || error == EPERM)
            return openByParts(root, relative, flags);
        if (error != EAGAIN && error != EINTR)
            break;
    }
    // After 16 retried failures, the last of them, EAGAIN or EINTR, is returned.
    return rtl::Unexpected(error);
}

Opened openByParts(int root, const QByteArray& relative, int flags)
{
    QList<QByteArray> parts;
    // Empty parts and "." are dropped: "a//./b" gives "a" and "b", and "/etc" gives "etc", beneath
    // the root.
    for (const QByteArray& part : relative.split('/')) {
        // The kernel's answer to a name that would climb out of the folder.
        if (part == "..")
            return rtl::Unexpected(EXDEV);
        if (!part.isEmpty() && part != ".")
            parts.append(part);
    }
    // The root is duplicated, so the result owns its own descriptor even when there are no parts
    // to walk.
    int fd = ::fcntl(root, F_DUPFD_CLOEXEC, 0);
    if (fd < 0)
        return rtl::Unexpected(errno);
    files::FileDescriptor opened(fd);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        // With O_PATH, O_NOFOLLOW opens a symlink itself, which O_DIRECTORY then refuses; any
        // other open refuses it at once.
        const int partFlags = (i + 1 < parts.size() ? kLookupFlags : flags) | O_NOFOLLOW;
        fd = ::openat(opened.get(), parts[i].constData(), partFlags);
        if (fd < 0)
            return rtl::Unexpected(errno);
        opened = files::FileDescriptor(fd);
    }
    return opened;
}

Opened openFolderBeneath(int root, const QByteArray& relative)
{
    return openBeneath(root, relative, kLookupFlags);
}

Opened openFolderByParts(int root, const QByteArray& relative)
{
    return openByParts(root, relative, kLookupFlags);
}

FolderRoot::FolderRoot(const QString& folder)
{
    // An empty folder means "/". A name with a NUL has no native path and fails with EINVAL.
    const std::optional<QByteArray> path = nativePath(folder.isEmpty() ? QStringLiteral("/") : folder);
    // A plain open follows symlinks in the folder's own text.
    const int fd = path ? ::open(path->constData(), kLookupFlags) : -1;
    if (fd >= 0)
        fd_ = files::FileDescriptor(fd);
    else
        openError_ = path ? errno : EINVAL;
}

Opened FolderRoot::openParentOf(const QString& name, QByteArray& leaf) const
{
    if (!fd_)
        return rtl::Unexpected(openError_);
    const std::optional<QByteArray> path = nativePath(name);
    if (!path)
        return rtl::Unexpected(EINVAL);
    // For "a/b/c.txt", slash is 3, leaf is "c.txt" and the parent is "a/b". For "c.txt", slash is
    // -1, so the parent is the root itself. "dir/" leaves an empty leaf, refused with EISDIR.
    const qsizetype slash = path->lastIndexOf('/');
    leaf = path->mid(slash + 1);
    if (leaf.isEmpty() || leaf == "." || leaf == "..")
        return rtl::Unexpected(EISDIR);
    return openFolderBeneath(fd_.get(), slash < 0 ? QByteArray() : path->left(slash));
}

rtl::Expected<struct stat, int> FolderRoot::lookAt(const QByteArray& path) const
{
    if (!fd_)
        return rtl::Unexpected(openError_);
    // "" is the root itself.
    if (path.isEmpty())
        return rtl::Unexpected(EISDIR);
    // A path descriptor opens nothing.
    const Opened found = openBeneath(fd_.get(), path, O_PATH | O_CLOEXEC);
    if (!found)
        return rtl::Unexpected(found.error());
    // fstat works on the path-only descriptor, so the file is never opened to be looked at.
    struct stat info;
    if (::fstat(found->get(), &info) != 0)
        return rtl::Unexpected(errno);
    return info;
}

bool FolderRoot::holdsFile(const QString& name) const
{
    const std::optional<QByteArray> path = nativePath(name);
    if (!path)
        return false;
    const rtl::Expected<struct stat, int> seen = lookAt(*path);
    // False for a name with a NUL, a missing name, a name outside the root, or anything that is no
    // regular file.
    return seen && S_ISREG(seen->st_mode);
}

Opened FolderRoot::openFile(const QString& name, struct stat& info) const
{
    const std::optional<QByteArray> path = nativePath(name);
    if (!path)
        return rtl::Unexpected(EINVAL);
    // What the name leads to is looked at first.
    const rtl::Expected<struct stat, int> seen = lookAt(*path);
    if (!seen)
        return rtl::Unexpected(seen.error());
    if (!S_ISREG(seen->st_mode))
        return rtl::Unexpected(S_ISDIR(seen->st_mode) ? EISDIR : ENOTSUP);
    // Opened again by name, it must still be the file looked at.
    Opened fd = openBeneath(fd_.get(), *path, kReadFlags);
    // The error of the open passes through unchanged.
    if (!fd)
        return fd;
    struct stat opened;
    if (::fstat(fd->get(), &opened) != 0)
        return rtl::Unexpected(errno);
    // A different device or inode means the name was replaced between the look and the open.
    if (opened.st_dev != seen->st_dev || opened.st_ino != seen->st_ino)
        return rtl::Unexpected(EAGAIN);
    // info is written only on success.
    info = opened;
    return fd;
}

} // namespace quillset
