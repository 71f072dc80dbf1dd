/*
 * Writes a PDF file's objects in order, recording each one's byte offset for the cross-reference
 * table. Object ids start at 1 and are handed out in reservation order. The body of an object may
 * follow later, and offsets_ marks with -1 each object not yet written. write() counts every byte
 * in position_. After one short write it sets failed_, and all later output is skipped. The
 * constructor writes the header, pages and streams go out as they come, and finish() writes
 * everything else once at the end.
 */
#include "platform/printer/pdf_document.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <algorithm>

#include "platform/printer/pdf_syntax.h"

namespace printer {

namespace {

QByteArray Reference(int id)
{
    return QByteArray::number(id) + " 0 R";
}

} // namespace

PdfDocument::PdfDocument(QIODevice& out) : out_(out)
{
    // The comment of bytes above 127 tells file transfers that the file is binary.
    write("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
    // The page tree is reserved first, so each page can name it as /Parent before its body is
    // written in finish().
    pageTree_ = reserveObject();
}

int PdfDocument::reserveObject()
{
    offsets_.push_back(-1);
    // Object n is kept at offsets_[n - 1], so the new size is the new id.
    return int(offsets_.size());
}

void PdfDocument::write(const QByteArray& bytes)
{
    if (failed_)
        return;
    // A short write sets failed_; position_ then stops growing and every later write is skipped.
    if (out_.write(bytes) != bytes.size()) {
        failed_ = true;
        return;
    }
    position_ += bytes.size();
}

void PdfDocument::beginObject(int id)
{
    offsets_[std::size_t(id - 1)] = position_;
    write(QByteArray::number(id) + " 0 obj\n");
}

void PdfDocument::writeObject(int id, const QByteArray& body)
{
    beginObject(id);
    write(body + "\nendobj\n");
}

void PdfDocument::writeStream(int id, const QByteArray& entries, const QByteArray& data)
{
    beginObject(id);
    // /Length is the byte count of `data` exactly as given.
    write("<<" + entries + " /Length " + QByteArray::number(data.size()) + ">>\nstream\n");
    write(data);
    write("\nendstream\nendobj\n");
}

int PdfDocument::addStream(const QByteArray& entries, const QByteArray& data)
{
    const int id = reserveObject();
    writeStream(id, entries, data);
    return id;
}

void PdfDocument::addPage(const QByteArray& entries)
{
    const int id = reserveObject();
    writeObject(id, "<</Type /Page /Parent " + Reference(pageTree_) + ' ' + entries + ">>");
    pages_.push_back(id);
}

bool PdfDocument::finish(const QString& title, const QString& creator)
{
    QByteArray kids;
    for (const int page : pages_)
        kids += Reference(page) + ' ';
    writeObject(pageTree_, "<</Type /Pages /Kids [" + kids.trimmed() + "] /Count " + QByteArray::number(qsizetype(pages_.size()))
                               + ">>");
    const int catalog = reserveObject();
    writeObject(catalog, "<</Type /Catalog /Pages " + Reference(pageTree_) + ">>");
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QByteArray date = "(D:" + now.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + "Z)";
    const int info = reserveObject();
    writeObject(info, "<</Title " + PdfTextString(title) + " /Creator " + PdfTextString(creator) + " /CreationDate " + date + ">>");

    // The result is false if any reserved object was never written.
    const bool complete = std::none_of(offsets_.begin(), offsets_.end(), [](qint64 o) { return o < 0; });
    // startxref must name the byte where the table begins.
    const qint64 xref = position_;
    // Object 0 is the head of the free list, so the table has one entry more than offsets_.
    QByteArray table = "xref\n0 " + QByteArray::number(qsizetype(offsets_.size() + 1)) + "\n0000000000 65535 f \n";
    for (const qint64 offset : offsets_)
        table += QByteArray::number(std::max<qint64>(offset, 0)).rightJustified(10, '0') + " 00000 n \n";
    write(table);
    // The file's identifier only has to differ between files; its title, time and length do.
    const QByteArray id = QCryptographicHash::hash(title.toUtf8() + date + QByteArray::number(xref),
                                                   QCryptographicHash::Md5)
                              .toHex();
    write("trailer\n<</Size " + QByteArray::number(qsizetype(offsets_.size() + 1)) + " /Root " + Reference(catalog)
          + " /Info " + Reference(info) + " /ID [<" + id + "><" + id + ">]>>\nstartxref\n" + QByteArray::number(xref)
          + "\n%%EOF\n");
    return complete && !failed_;
}

} // namespace printer
