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

} // namespace

QString PdfFileName(const QString& folder, const QString& title)
{
    QString base = title;
    base.replace(QLatin1Char('/'), QLatin1Char('_'));
    base.replace(QChar(0), QLatin1Char('_'));
    if (base.isEmpty() || base.startsWith(QLatin1Char('.')))
        base.prepend(QLatin1Char('_'));
    const QDir dir(folder);
    QString path = dir.filePath(base + QStringLiteral(".pdf"));
    for (int n = 2; Taken(path); ++n)
        path = dir.filePath(QStringLiteral("%1 (%2).pdf").arg(base).arg(n));
    return path;
}

} // namespace printer
