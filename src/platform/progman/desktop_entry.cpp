/*
 * Turns text into the pieces of freedesktop menu files. escapeDesktopValue and quoteExecArgument
 * build value lines and Exec arguments, escapeXml the text of a menu element, and menuFileId a
 * file name built from a name and a hash.
 */
#include "platform/progman/desktop_entry.h"

#include <QCryptographicHash>

namespace progman {

QString escapeDesktopValue(const QString& value)
{
    QString escaped;
    escaped.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c == u'\\')
            escaped += QLatin1String("\\\\");
        else if (c == u'\n')
            escaped += QLatin1String("\\n");
        else if (c == u'\t')
            escaped += QLatin1String("\\t");
        else if (c == u'\r')
            escaped += QLatin1String("\\r");
        else if (c == u' ' && i == 0)
            escaped += QLatin1String("\\s");
        else
            escaped += c;
    }
    return escaped;
}

QString quoteExecArgument(const QString& argument)
{
    QString quoted = QStringLiteral("\"");
    for (const QChar c : argument) {
        // Inside double quotes these four characters take a backslash: a\b becomes "a\\b", whose
        // backslashes escapeDesktopValue then doubles once more.
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        // A % starts a field code in Exec, so a literal one is written twice: 50% becomes "50%%".
        if (c == u'%')
            quoted += u'%';
        quoted += c;
    }
    quoted += u'"';
    return quoted;
}

QString escapeXml(const QString& text)
{
    return text.toHtmlEscaped();
}

QString menuFileId(const QString& prefix, const QString& name, const QString& identity)
{
    QString slug;
    for (const QChar c : name) {
        if (slug.size() == 40)
            break;
        // Only ASCII letters, digits and '_' are kept, and a run of anything else becomes one '-',
        // so "A B" and "A.B" both give "A-B".
        const bool plain = c.unicode() < 128 && (c.isLetterOrNumber() || c == u'_');
        if (plain)
            slug += c;
        else if (!slug.endsWith(u'-'))
            slug += u'-';
    }
    // The first 8 hex digits of the SHA-1 of identity set apart names whose slugs match, such as
    // those two.
    const QByteArray hash = QCryptographicHash::hash(identity.toUtf8(), QCryptographicHash::Sha1).toHex().left(8);
    return prefix + (slug.isEmpty() ? QString() : slug + u'-') + QString::fromLatin1(hash);
}

} // namespace progman
