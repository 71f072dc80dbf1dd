/*
 * Sends every byte written to the device into a temporary file and records whether all of them got
 * there. create opens the file and then the device, writeData forwards and checks each chunk, and
 * finish flushes and reports.
 */
#include "platform/printer/spool_file.h"

#include <QDir>

namespace printer {

// QTemporaryFile replaces the XXXXXX with a unique part when the file is opened.
SpoolFile::SpoolFile() : file_(QDir::temp().filePath(QStringLiteral("murvello-XXXXXX.pdf"))) {}

bool SpoolFile::create()
{
    return file_.open() && open(QIODevice::WriteOnly);
}

bool SpoolFile::finish()
{
    if (!file_.flush())
        intact_ = false;
    return intact_;
}

qint64 SpoolFile::readData(char*, qint64)
{
    return -1;
}

qint64 SpoolFile::writeData(const char* data, qint64 size)
{
    const qint64 written = file_.write(data, size);
    if (written != size)
        intact_ = false;
    return written;
}

} // namespace printer
