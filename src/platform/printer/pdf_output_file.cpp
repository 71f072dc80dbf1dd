/*
 * Buffers the device's small writes into blocks of 64 KiB and sends them to a files::ReplacingFile
 * made through an O_PATH handle of the target's folder; commit sends what is buffered, commits the
 * file synced to disk and closes the device. Every failing step goes through fail(), which keeps
 * only the first failure, taken from errno. Once one is recorded, every later write is refused, so
 * commit reports the first reason.
 */
#include "platform/printer/pdf_output_file.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>

#include "platform/files/write_all.h"

namespace printer {

namespace {

// The document comes in many small pieces; they go to the file in blocks of this size.
constexpr qsizetype kBlockBytes = 64 * 1024;

} // namespace

PdfOutputFile::PdfOutputFile(const QString& path)
{
    const QFileInfo info(path);
    folder_ = files::FileDescriptor(
        ::open(QFile::encodeName(info.path()).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!folder_) {
        fail();
        return;
    }
    // Mode 0666 gives the file the permissions the umask leaves, as a fresh file gets them.
    file_.emplace(folder_.get(), QFile::encodeName(info.fileName()).toStdString(), ".replacing-", 0666);
    // Without an open file the device is never opened, so writes to it fail at the QIODevice level
    // and commit returns the kept failure.
    if (!file_->isOpen()) {
        fail();
        file_.reset();
        return;
    }
    buffer_.reserve(kBlockBytes);
    open(QIODevice::WriteOnly);
}

void PdfOutputFile::fail()
{
    if (failure_.written())
        failure_ = files::writeFailureOf(errno);
}

bool PdfOutputFile::writeOut(const char* data, qint64 size)
{
    if (!failure_.written())
        return false;
    if (!files::writeAll(file_->fd(), data, std::size_t(size))) {
        fail();
        return false;
    }
    return true;
}

bool PdfOutputFile::flushBuffer()
{
    const bool written = writeOut(buffer_.constData(), buffer_.size());
    buffer_.clear();
    return written;
}

files::WriteResult PdfOutputFile::commit()
{
    if (!file_)
        return failure_;
    // The file is committed only when the buffer was written.
    if (flushBuffer() && !file_->commit(files::Durability::Synced))
        fail();
    close();
    return failure_;
}

qint64 PdfOutputFile::readData(char*, qint64)
{
    return -1;
}

qint64 PdfOutputFile::writeData(const char* data, qint64 size)
{
    if (!failure_.written())
        return -1;
    // A piece that would overflow the buffer sends the buffer first; a piece of a whole block or
    // more then skips the buffer. Example: with 10 KiB buffered, a 70 KiB piece writes the 10 KiB,
    // then the 70 KiB directly.
    if (buffer_.size() + size > kBlockBytes && !flushBuffer())
        return -1;
    if (size >= kBlockBytes)
        return writeOut(data, size) ? size : -1;
    buffer_.append(data, size);
    return size;
}

} // namespace printer
