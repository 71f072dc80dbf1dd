/*
 * Opens folders beneath the run's target folder, for lookups only. TargetRoot opens the target
 * once. OpenParentOf splits a relative name into parent and last part, then opens the parent
 * through OpenFolderBeneath. That asks the kernel to resolve beneath the root and falls back to
 * OpenFolderByParts where openat2 is missing or refused.
 */
#include "installer/target_root.h"

#include "installer/install_paths.h"

#include <cerrno>
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/syscall.h>

namespace quillset {

namespace {

constexpr int kLookupFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;

} // namespace

int OpenFolderBeneath(int root, const QByteArray& relative)
{
    struct open_how how {};
    how.flags = kLookupFlags;
    // RESOLVE_BENEATH rejects any step, by "..", an absolute path or a symlink, that would leave
    // root; RESOLVE_NO_MAGICLINKS refuses the magic links of /proc.
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS;
    // An empty relative path opens root itself as ".".
    const char* path = relative.isEmpty() ? "." : relative.constData();
    // EAGAIN: a rename elsewhere raced with the lookup; it is safe to ask again.
    for (int attempt = 0; attempt < 16; ++attempt) {
        const long fd = ::syscall(SYS_openat2, root, path, &how, sizeof how);
        if (fd >= 0)
            return int(fd);
        // Where the call is missing (ENOSYS) or refused (EPERM), the walk by parts does the lookup
        // without it.
        if (errno == ENOSYS || errno == EPERM)
            return OpenFolderByParts(root, relative);
        if (errno != EAGAIN && errno != EINTR)
            return -1;
    }
    // Sixteen EAGAIN or EINTR results in a row give up with -1.
    return -1;
}

int OpenFolderByParts(int root, const QByteArray& relative)
{
    // Starts from a duplicate, so the caller's root stays open and the result belongs to the
    // caller.
    files::FileDescriptor folder(::fcntl(root, F_DUPFD_CLOEXEC, 0));
    for (const QByteArray& part : relative.split('/')) {
        if (!folder || part == "..")
            return -1;
        // Empty parts come from doubled, leading or trailing slashes: "a//b/" splits into a, "",
        // b, "" and only a and b are opened.
        if (part.isEmpty() || part == ".")
            continue;
        // With O_PATH, O_NOFOLLOW opens a symlink itself, which O_DIRECTORY then refuses.
        folder = files::FileDescriptor(::openat(folder.get(), part.constData(), kLookupFlags | O_NOFOLLOW));
    }
    return folder.release();
}

TargetRoot::TargetRoot(const QString& folder)
{
    // An O_PATH open without O_NOFOLLOW, so symlinks in the folder's own text are followed.
    const std::optional<QByteArray> path = NativePath(folder.isEmpty() ? QStringLiteral("/") : folder);
    if (path)
        fd_ = files::FileDescriptor(::open(path->constData(), kLookupFlags));
}

files::FileDescriptor TargetRoot::OpenParentOf(const QString& name, QByteArray& leaf) const
{
    const std::optional<QByteArray> path = NativePath(name);
    if (!fd_ || !path)
        return {};
    const qsizetype slash = path->lastIndexOf('/');
    // With no slash, slash is -1: the leaf is the whole path and the parent is root itself.
    leaf = path->mid(slash + 1);
    if (leaf.isEmpty() || leaf == "." || leaf == "..")
        return {};
    return files::FileDescriptor(OpenFolderBeneath(fd_.get(), slash < 0 ? QByteArray() : path->left(slash)));
}

} // namespace quillset
