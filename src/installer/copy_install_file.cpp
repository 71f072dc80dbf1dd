#include "installer/copy_install_file.h"

#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>

#include "installer/folder_root.h"
#include "platform/files/read_all.h"
#include "platform/files/replacing_file.h"
#include "platform/files/write_all.h"

namespace quillset {

namespace {

rtl::Unexpected<CopyFailure> failedAt(CopyStep step, int error)
{
    return rtl::Unexpected(CopyFailure{step, error});
}

// A name may take the copy unless it holds a folder (EISDIR), the source itself (EINVAL), or a
// file that may not be written (a read-only file is refused, as writing it in place would be).
rtl::Expected<void, int> mayReplace(int folder, const QByteArray& leaf, const struct stat& source)
{
    struct stat there;
    if (::fstatat(folder, leaf.constData(), &there, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT)
            return {};
        return rtl::Unexpected(errno);
    }
    if (S_ISDIR(there.st_mode))
        return rtl::Unexpected(EISDIR);
    if (there.st_dev == source.st_dev && there.st_ino == source.st_ino)
        return rtl::Unexpected(EINVAL);
    if (S_ISREG(there.st_mode) && ::faccessat(folder, leaf.constData(), W_OK, AT_EACCESS) != 0)
        return rtl::Unexpected(errno);
    return {};
}

// Shows the file's bar, and lets the view handle its messages, at the end of every 2048-byte
// block, with the values a copy of one block at a time would show.
class BlockProgress {
public:
    BlockProgress(std::int64_t size, InstallView& view) : size_(size), view_(view) {}

    // The whole blocks among the first `copied` bytes.
    void advance(std::int64_t copied)
    {
        while (shown_ + std::int64_t(kCopyBlockSize) <= copied) {
            shown_ += std::int64_t(kCopyBlockSize);
            show(shown_);
        }
    }

    // The end of the source: a short last block, then the empty read that ends the loop.
    void end(std::int64_t copied)
    {
        if (shown_ < copied)
            show(shown_ = copied);
        show(copied);
    }

private:
    void show(std::int64_t bytes)
    {
        view_.setFileProgress(size_ == 0 ? 100 : int(bytes * 100 / size_));
        view_.handlePendingMessages();
    }

    std::int64_t size_;
    std::int64_t shown_ = 0;
    InstallView& view_;
};

// The errno of a failed read or write; ENODATA for a source cut meanwhile.
rtl::Expected<void, int> copyContents(int source, int dest, std::int64_t size, InstallCounters& counters,
                                      InstallView& view)
{
    BlockProgress progress(size, view);
    const std::unique_ptr<char[]> buffer(new char[kCopyChunkSize]);
    std::int64_t copied = 0;
    for (;;) {
        const ssize_t n = files::readAll(source, buffer.get(), kCopyChunkSize);
        if (n < 0)
            return rtl::Unexpected(errno);
        counters.TotalCopied += n;
        if (n == 0) {
            progress.end(copied);
            if (copied < size)
                return rtl::Unexpected(ENODATA);
            return {};
        }
        // A write that takes no bytes sets no errno: the file can grow no further.
        errno = 0;
        if (!files::writeAll(dest, buffer.get(), std::size_t(n)))
            return rtl::Unexpected(errno != 0 ? errno : ENOSPC);
        copied += n;
        progress.advance(copied);
    }
}

// The copy takes the source's access and modification times and permission bits; a failure there
// passes, as the file counts as copied. After the last write, which would set the times anew.
void keepSourceTimesAndMode(int dest, const struct stat& source)
{
    const struct timespec times[2] = {source.st_atim, source.st_mtim};
    ::futimens(dest, times);
    ::fchmod(dest, source.st_mode & 0777);
}

// The steps of one copy, each failing with its own reason.
rtl::Expected<void, CopyFailure> copyFile(const FolderRoot& sourceRoot, const QString& Source, const FolderRoot& target,
                                          const QString& Dest, InstallCounters& counters, InstallView& view)
{
    struct stat info;
    Opened source = sourceRoot.openFile(Source, info);
    if (!source)
        return failedAt(CopyStep::SourceOpen, source.error());
    QByteArray leaf;
    const Opened folder = target.openParentOf(Dest, leaf);
    if (!folder)
        return failedAt(CopyStep::FolderOpen, folder.error());
    if (const rtl::Expected<void, int> replaceable = mayReplace(folder->get(), leaf, info); !replaceable)
        return failedAt(CopyStep::ReplaceCheck, replaceable.error());
    // Hidden, so that a run killed midway leaves no file a user takes for an installed one.
    files::ReplacingFile dest(folder->get(), leaf.toStdString(), ".Quillset-", 0600);
    // The failed open of the temporary file is the last call the constructor made.
    if (!dest.isOpen())
        return failedAt(CopyStep::TemporaryFile, errno);

    if (const rtl::Expected<void, int> copied = copyContents(source->get(), dest.fd(), info.st_size, counters, view);
        !copied)
        return failedAt(CopyStep::ReadWrite, copied.error());
    if (!source->close())
        return failedAt(CopyStep::Close, errno);
    keepSourceTimesAndMode(dest.fd(), info);
    // No flush per file: measured against cp -a, a flush of each of many small files costs
    // several times the copy itself.
    if (!dest.commit(files::Durability::Unsynced))
        return failedAt(CopyStep::Rename, errno);
    return {};
}

void finishFile(const rtl::Expected<void, CopyFailure>& result, const QString& DisplayName, InstallCounters& counters,
                InstallView& view)
{
    if (!result)
        view.reportCopyFailure(DisplayName, result.error());
    view.setFileProgress(0);
    view.setTotalProgress(int(counters.TotalCopied * 100 / counters.TotalSize));
}

} // namespace

rtl::Expected<void, CopyFailure> CopyInstallFile(const FolderRoot& sourceRoot, const QString& Source,
                                                 const FolderRoot& target, const QString& Dest,
                                                 const QString& DisplayName, InstallCounters& counters,
                                                 InstallView& view)
{
    view.showFileName(DisplayName);
    const rtl::Expected<void, CopyFailure> result = copyFile(sourceRoot, Source, target, Dest, counters, view);
    finishFile(result, DisplayName, counters, view);
    return result;
}

void refuseInstallFile(const QString& DisplayName, InstallCounters& counters, InstallView& view)
{
    view.showFileName(DisplayName);
    // The name would leave the source or the target folder, or holds a NUL: no file goes by it.
    finishFile(failedAt(CopyStep::NameCheck, EINVAL), DisplayName, counters, view);
}

std::optional<std::int64_t> installFileSize(const FolderRoot& sourceRoot, const QString& Source)
{
    struct stat info;
    if (!sourceRoot.openFile(Source, info))
        return std::nullopt;
    return std::int64_t(info.st_size);
}

} // namespace quillset
