#include "platform/printer/pdf_file_name.h"

#include <QDir>
#include <QFile>
#include <sys/stat.h>

namespace printer {

namespace {

// Anything under the name takes it, a link that leads nowhere too: the job's file would be
// written where the link points, outside the folder.
bool Taken(const QString& path)
{
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

// Where the extension begins; a leading dot marks a hidden name, not an extension.
qsizetype ExtensionStart(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? dot : fileName.size();
}

} // namespace

// The number goes before the extension, so the file keeps its kind. The parts go in in one step:
// a name with "%1" in it stays as it is.
QString NamedPdfFileName(const QString& folder, const QString& fileName)
{
    const QDir dir(folder);
    const qsizetype extension = ExtensionStart(fileName);
    QString path = dir.filePath(fileName);
    for (int n = 2; Taken(path); ++n)
        path = dir.filePath(QStringLiteral("%1 (%2)%3")
                                .arg(fileName.left(extension), QString::number(n), fileName.mid(extension)));
    return path;
}

QString PdfFileName(const QString& folder, const QString& title)
{
    QString base = title;
    base.replace(QLatin1Char('/'), QLatin1Char('_'));
    base.replace(QChar(0), QLatin1Char('_'));
    if (base.isEmpty() || base.startsWith(QLatin1Char('.')))
        base.prepend(QLatin1Char('_'));
    return NamedPdfFileName(folder, base + QStringLiteral(".pdf"));
}

QString WithPdfExtension(const QString& fileName)
{
    const QString pdf = QStringLiteral(".pdf");
    // ".pdf" alone is a hidden name, not a PDF file without a name.
    if (fileName.isEmpty() || (fileName.endsWith(pdf, Qt::CaseInsensitive) && fileName.size() > pdf.size()))
        return fileName;
    return fileName + pdf;
}

} // namespace printer
