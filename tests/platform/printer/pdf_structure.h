#pragma once
// Reads a PDF file the way a reader starts: from the cross-reference table that startxref names,
// object by object at the offsets the table gives. Whatever does not check out is named in
// `problem`; the tests then look at the objects' dictionaries and stream data.
#include <QByteArray>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <map>

namespace printtest {

struct PdfObject {
    QByteArray dictionary; // the text between the outermost << and >>, empty for other objects
    QByteArray body;       // the whole text between "obj" and "endobj" (a stream's data left out)
    QByteArray stream;     // the stream's data as stored
};

struct PdfStructure {
    QString problem; // empty when the file checks out
    std::map<int, PdfObject> objects;
    QByteArray trailer;

    // The number after `key` in a dictionary (e.g. "/Length"), -1 when it is not there.
    static long long number(const QByteArray& dictionary, const char* key)
    {
        const auto m = QRegularExpression(QRegularExpression::escape(QString::fromLatin1(key)) + QStringLiteral("\\s+(\\d+)"))
                           .match(QString::fromLatin1(dictionary));
        return m.hasMatch() ? m.captured(1).toLongLong() : -1;
    }
    // The object that `key` refers to ("/Root 5 0 R" gives 5), -1 when there is none.
    static int reference(const QByteArray& dictionary, const char* key)
    {
        const auto m = QRegularExpression(QRegularExpression::escape(QString::fromLatin1(key)) + QStringLiteral("\\s+(\\d+) 0 R"))
                           .match(QString::fromLatin1(dictionary));
        return m.hasMatch() ? m.captured(1).toInt() : -1;
    }
    // The objects whose dictionary holds `text`.
    std::vector<int> having(const QByteArray& text) const
    {
        std::vector<int> found;
        for (const auto& [id, object] : objects)
            if (object.dictionary.contains(text))
                found.push_back(id);
        return found;
    }
};

// The dictionary beginning at `from` (at its "<<"), nested dictionaries included; empty when it
// does not close.
inline QByteArray DictionaryAt(const QByteArray& file, qsizetype from)
{
    int depth = 0;
    for (qsizetype i = from; i + 1 < file.size(); ++i) {
        if (file[i] == '<' && file[i + 1] == '<') {
            ++depth;
            ++i;
        } else if (file[i] == '>' && file[i + 1] == '>') {
            ++i;
            if (--depth == 0)
                return file.mid(from + 2, i - from - 3);
        }
    }
    return {};
}

inline PdfStructure ReadPdfStructure(const QByteArray& file)
{
    PdfStructure pdf;
    auto fail = [&](const QString& why) {
        pdf.problem = why;
        return pdf;
    };
    if (!file.startsWith("%PDF-1."))
        return fail(QStringLiteral("no PDF header"));
    if (!file.endsWith("%%EOF\n"))
        return fail(QStringLiteral("no end marker"));
    const qsizetype start = file.lastIndexOf("startxref\n");
    if (start < 0)
        return fail(QStringLiteral("no startxref"));
    const qint64 xref = file.mid(start + 10).split('\n').value(0).toLongLong();
    if (file.mid(xref, 5) != "xref\n")
        return fail(QStringLiteral("startxref %1 does not point at the table").arg(xref));
    const QList<QByteArray> head = file.mid(xref + 5, 40).split('\n').value(0).split(' ');
    if (head.size() != 2 || head[0] != "0")
        return fail(QStringLiteral("bad table header"));
    const int count = head[1].toInt();
    const qsizetype entries = xref + 5 + head[0].size() + 1 + head[1].size() + 1;
    if (file.mid(entries, 20) != "0000000000 65535 f \n")
        return fail(QStringLiteral("bad free entry"));
    for (int id = 1; id < count; ++id) {
        const QByteArray entry = file.mid(entries + 20 * qsizetype(id), 20);
        if (entry.size() != 20 || entry.mid(10) != " 00000 n \n")
            return fail(QStringLiteral("bad entry for object %1").arg(id));
        const qint64 offset = entry.left(10).toLongLong();
        const QByteArray label = QByteArray::number(id) + " 0 obj\n";
        if (file.mid(offset, label.size()) != label)
            return fail(QStringLiteral("object %1 is not at %2").arg(id).arg(offset));
        PdfObject object;
        const qsizetype bodyStart = offset + label.size();
        if (file.mid(bodyStart, 2) == "<<")
            object.dictionary = DictionaryAt(file, bodyStart);
        const qsizetype afterDictionary = bodyStart + object.dictionary.size() + 4;
        if (!object.dictionary.isEmpty() && file.mid(afterDictionary, 8) == "\nstream\n") {
            const long long length = PdfStructure::number(object.dictionary, "/Length");
            object.stream = file.mid(afterDictionary + 8, length);
            if (length < 0 || file.mid(afterDictionary + 8 + length, 18) != "\nendstream\nendobj\n")
                return fail(QStringLiteral("stream of object %1 does not end at its length").arg(id));
            object.body = object.dictionary;
        } else {
            const qsizetype end = file.indexOf("\nendobj\n", bodyStart);
            if (end < 0)
                return fail(QStringLiteral("object %1 does not end").arg(id));
            object.body = file.mid(bodyStart, end - bodyStart);
        }
        pdf.objects[id] = object;
    }
    const qsizetype trailer = file.indexOf("trailer\n", xref);
    if (trailer != entries + 20 * qsizetype(count))
        return fail(QStringLiteral("no trailer after the table"));
    pdf.trailer = DictionaryAt(file, trailer + 8);
    if (PdfStructure::number(pdf.trailer, "/Size") != count)
        return fail(QStringLiteral("/Size is not the table's count"));
    return pdf;
}

inline PdfStructure ReadPdfStructure(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return PdfStructure{QStringLiteral("cannot open %1").arg(path), {}, {}};
    return ReadPdfStructure(f.readAll());
}

} // namespace printtest
