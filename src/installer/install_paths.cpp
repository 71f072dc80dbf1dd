/*
 * Helpers for "/"-separated names: trimming and joining folder paths, checking listed entry names,
 * converting to native bytes, and finding a program's folder.
 */
#include "installer/install_paths.h"

#include <QFile>

namespace quillset {

QString trimTrailingSeparator(const QString& folder)
{
    // Only one slash is removed: "a//" gives "a/", and "/" gives "".
    return folder.endsWith(u'/') ? folder.left(folder.size() - 1) : folder;
}

QString joinInstallPath(const QString& folder, const QString& name)
{
    return folder + u'/' + name;
}

bool isSafeEntryFileName(const QString& name)
{
    if (name.isEmpty() || name.startsWith(u'/') || name.contains(QChar(0)))
        return false;
    // Only a whole ".." part is refused: "a/../b" fails, while "a/..b" passes.
    for (const QStringView part : QStringView(name).split(u'/')) {
        if (part == u"..")
            return false;
    }
    return true;
}

std::optional<QByteArray> nativePath(const QString& path)
{
    if (path.contains(QChar(0)))
        return std::nullopt;
    // QFile::encodeName gives the bytes the local file system expects.
    return QFile::encodeName(path);
}

QString programFolder(const QString& programPath)
{
    const qsizetype slash = programPath.lastIndexOf(u'/');
    // "/usr/bin/x" gives "/usr/bin", and "/x" gives "". A path without a slash gives a null
    // QString.
    return slash < 0 ? QString() : programPath.left(slash);
}

} // namespace quillset
