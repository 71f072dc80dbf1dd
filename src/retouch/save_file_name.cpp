/*
 * Gives a saved picture's name the chosen filter's extension when it lacks one.
 */
#include "retouch/save_file_name.h"

bool HasExtension(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // A name with no slash gives -1 here, so any dot in it counts.
    return dot >= 0 && dot > name.lastIndexOf(QLatin1Char('/'));
}

QString SaveFileName(const QString& name, int filterIndex)
{
    if (HasExtension(name) || filterIndex < 1 || filterIndex > int(SaveExtensions.size()))
        return name;
    return name + QLatin1String(SaveExtensions[filterIndex - 1]);
}
