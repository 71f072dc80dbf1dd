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

// A name may take the copy unless it holds a folder, the source itself, or a file that may not
// be written (a read-only file is refused, as writing it in place would be).
bool MayReplace(int folder, const QByteArray& leaf, const struct stat& source)
{
    struct stat there;
    if (::fstatat(folder, leaf.constData(), &there, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT;
    if (S_ISDIR(there.st_mode) || (there.st_dev == source.st_dev && there.st_ino == source.st_ino))
        return false;
    return !S_ISREG(there.st_mode) || ::faccessat(folder, leaf.constData(), W_OK, AT_EACCESS) == 0;
}

// Shows the file's bar, and lets the view handle its messages, at the end of every 2048-byte
// block, with the values a copy of one block at a time would show.
class BlockProgress {
public:
    BlockProgress(std::int64_t size, InstallView& view) : size_(size), view_(view) {}

    // The whole blocks among the first `copied` bytes.
    void Advance(std::int64_t copied)
    {
        while (shown_ + std::int64_t(kCopyBlockSize) <= copied) {
            shown_ += std::int64_t(kCopyBlockSize);
            Show(shown_);
        }
    }

    // The end of the source: a short last block, then the empty read that ends the loop.
    void End(std::int64_t copied)
    {
        if (shown_ < copied)
            Show(shown_ = copied);
        Show(copied);
    }

private:
    void Show(std::int64_t bytes)
    {
        view_.SetFileProgress(size_ == 0 ? 100 : int(bytes * 100 / size_));
        view_.HandlePendingMessages();
    }

    std::int64_t size_;
    std::int64_t shown_ = 0;
    InstallView& view_;
};

bool CopyContents(int source, int dest, std::int64_t size, InstallCounters& counters, InstallView& view)
{
    BlockProgress progress(size, view);
    const std::unique_ptr<char[]> buffer(new char[kCopyChunkSize]);
    std::int64_t copied = 0;
    for (;;) {
        const ssize_t n = files::readAll(source, buffer.get(), kCopyChunkSize);
        if (n < 0)
            return false;
        counters.TotalCopied += n;
        if (n == 0) {
            progress.End(copied);
            return copied >= size;
        }
        if (!files::writeAll(dest, buffer.get(), std::size_t(n)))
            return false;
        copied += n;
        progress.Advance(copied);
    }
}

// The copy takes the source's access and modification times and permission bits; a failure there
// passes, as the file counts as copied. After the last write, which would set the times anew.
void KeepSourceTimesAndMode(int dest, const struct stat& source)
{
    const struct timespec times[2] = {source.st_atim, source.st_mtim};
    ::futimens(dest, times);
    ::fchmod(dest, source.st_mode & 0777);
}

bool FinishFile(bool copied, const QString& DisplayName, InstallCounters& counters, InstallView& view)
{
    if (!copied)
        view.ReportCopyFailure(DisplayName);
    view.SetFileProgress(0);
    view.SetTotalProgress(int(counters.TotalCopied * 100 / counters.TotalSize));
    return copied;
}

} // namespace

bool CopyInstallFile(const FolderRoot& sourceRoot, const QString& Source, const FolderRoot& target, const QString& Dest,
                     const QString& DisplayName, InstallCounters& counters, InstallView& view)
{
    view.ShowFileName(DisplayName);
    struct stat info;
    files::FileDescriptor source = sourceRoot.OpenFile(Source, info);
    QByteArray leaf;
    const files::FileDescriptor folder = source ? target.OpenParentOf(Dest, leaf) : files::FileDescriptor();
    if (!folder || !MayReplace(folder.get(), leaf, info))
        return FinishFile(false, DisplayName, counters, view);
    // Hidden, so that a run killed midway leaves no file a user takes for an installed one.
    files::ReplacingFile dest(folder.get(), leaf.toStdString(), ".Quillset-", 0600);
    if (!dest.isOpen())
        return FinishFile(false, DisplayName, counters, view);

    const bool copied = CopyContents(source.get(), dest.fd(), info.st_size, counters, view);
    const bool closed = source.close();
    bool installed = copied && closed;
    if (installed) {
        KeepSourceTimesAndMode(dest.fd(), info);
        // No flush per file: measured against cp -a, a flush of each of many small files costs
        // several times the copy itself.
        installed = dest.commit(files::Durability::Unsynced);
    }
    return FinishFile(installed, DisplayName, counters, view);
}

void RefuseInstallFile(const QString& DisplayName, InstallCounters& counters, InstallView& view)
{
    view.ShowFileName(DisplayName);
    FinishFile(false, DisplayName, counters, view);
}

std::optional<std::int64_t> InstallFileSize(const FolderRoot& sourceRoot, const QString& Source)
{
    struct stat info;
    if (!sourceRoot.OpenFile(Source, info))
        return std::nullopt;
    return std::int64_t(info.st_size);
}

} // namespace quillset
