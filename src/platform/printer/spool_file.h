#pragma once
// The spool file of a queue's job: a temporary PDF file in the temporary folder that the job is
// written into before it is handed to the queue. Every write is checked: a file that lost a
// single byte (a full or failing temporary folder) is never taken for a finished job, since the
// queue would print nothing from it and keep it as a failed job. The file is removed with the
// object.
#include <QIODevice>
#include <QTemporaryFile>

namespace printer {

class SpoolFile : public QIODevice {
public:
    SpoolFile();

    // Makes the file and opens the device for writing; false when the file cannot be made.
    bool create();
    QString fileName() const { return file_.fileName(); }
    // False once a write has failed or come out short.
    bool intact() const { return intact_; }
    // Writes what is still buffered; true when every byte written so far reached the file.
    bool finish();

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    QTemporaryFile file_;
    bool intact_ = true;
};

} // namespace printer
