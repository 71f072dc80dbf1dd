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
bool mayReplace(int folder, const QByteArray& leaf, const struct stat& source)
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

bool copyContents(int source, int dest, std::int64_t size, InstallCounters& counters, InstallView& view)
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
            progress.end(copied);
            return copied >= size;
        }
        if (!files::writeAll(dest, buffer.get(), std::size_t(n)))
            return false;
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

bool finishFile(bool copied, const QString& DisplayName, InstallCounters& counters, InstallView& view)
{
    if (!copied)
        view.reportCopyFailure(DisplayName);
    view.setFileProgress(0);
    view.setTotalProgress(int(counters.TotalCopied * 100 / counters.TotalSize));
    return copied;
}

} // namespace

bool CopyInstallFile(const FolderRoot& sourceRoot, const QString& Source, const FolderRoot& target, const QString& Dest,
                     const QString& DisplayName, InstallCounters& counters, InstallView& view)
{
    view.showFileName(DisplayName);
    struct stat info;
    Opened source = sourceRoot.openFile(Source, info);
    if (!source)
        return finishFile(false, DisplayName, counters, view);
    QByteArray leaf;
    const Opened folder = target.openParentOf(Dest, leaf);
    if (!folder || !mayReplace(folder->get(), leaf, info))
        return finishFile(false, DisplayName, counters, view);
    // Hidden, so that a run killed midway leaves no file a user takes for an installed one.
    files::ReplacingFile dest(folder->get(), leaf.toStdString(), ".Quillset-", 0600);
    if (!dest.isOpen())
        return finishFile(false, DisplayName, counters, view);

    const bool copied = copyContents(source->get(), dest.fd(), info.st_size, counters, view);
    const bool closed = source->close();
    bool installed = copied && closed;
    if (installed) {
        keepSourceTimesAndMode(dest.fd(), info);
        // No flush per file: measured against cp -a, a flush of each of many small files costs
        // several times the copy itself.
        installed = dest.commit(files::Durability::Unsynced);
    }
    return finishFile(installed, DisplayName, counters, view);
}

void refuseInstallFile(const QString& DisplayName, InstallCounters& counters, InstallView& view)
{
    view.showFileName(DisplayName);
    finishFile(false, DisplayName, counters, view);
}

std::optional<std::int64_t> installFileSize(const FolderRoot& sourceRoot, const QString& Source)
{
    struct stat info;
    if (!sourceRoot.openFile(Source, info))
        return std::nullopt;
    return std::int64_t(info.st_size);
}

} // namespace quillset
