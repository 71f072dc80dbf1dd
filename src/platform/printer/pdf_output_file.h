#pragma once
// The file a PDF file printer's job is written into: under a temporary name beside its own, put
// in place under that name only when the job ends well (files::ReplacingFile), so that an
// aborted or failed job leaves nothing under the name. The first failure is kept with its
// reason, for the message that tells the user why the job failed.
#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <optional>

#include "platform/files/file_descriptor.h"
#include "platform/files/replacing_file.h"
#include "platform/files/write_failure.h"

namespace printer {

class PdfOutputFile : public QIODevice {
public:
    // Makes the temporary file beside `path` and opens the device for writing; when it cannot,
    // the device stays closed and failure() says why.
    explicit PdfOutputFile(const QString& path);

    // The first failure so far; written() while there was none.
    files::WriteResult failure() const { return failure_; }
    // Writes what is still buffered and puts the file in place, flushed to the disk.
    files::WriteResult commit();

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    bool writeOut(const char* data, qint64 size);
    bool flushBuffer();
    void fail();

    files::FileDescriptor folder_;
    std::optional<files::ReplacingFile> file_;
    QByteArray buffer_;
    files::WriteResult failure_;
};

} // namespace printer
