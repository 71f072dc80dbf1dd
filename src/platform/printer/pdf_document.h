#pragma once
// A PDF file written front to back as the job goes: each picture and page goes out as soon as it
// is finished, and the page tree, catalog, document information, cross-reference table and
// trailer follow at the end. Objects are numbered in the order they are reserved and may be
// written later (the page tree, which every page names as its parent, is written last).
#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <vector>

namespace printer {

class PdfDocument {
public:
    // Writes the header into `out`, which must stay open until finish().
    explicit PdfDocument(QIODevice& out);

    int reserveObject();
    // Object `id` with the given body (a dictionary, an array, ...).
    void writeObject(int id, const QByteArray& body);
    // A stream object: `entries` are the dictionary's entries besides /Length.
    void writeStream(int id, const QByteArray& entries, const QByteArray& data);
    int addStream(const QByteArray& entries, const QByteArray& data);

    // A page of the document; `entries` are the page dictionary's entries besides /Type and
    // /Parent.
    void addPage(const QByteArray& entries);

    // Writes the rest of the file. False when anything could not be written, here or before,
    // or when a reserved object was never written.
    bool finish(const QString& title, const QString& creator);
    // Whether a write has failed so far.
    bool failed() const { return failed_; }

private:
    void write(const QByteArray& bytes);
    void beginObject(int id);

    QIODevice& out_;
    qint64 position_ = 0;
    bool failed_ = false;
    std::vector<qint64> offsets_; // of object n at n - 1; -1 while not written
    std::vector<int> pages_;
    int pageTree_;
};

} // namespace printer
