/*
 * Turns a write result into the German sentence shown below the file's name. Each known failure
 * has a fixed sentence, and None gives an empty string. Other falls through the switch to the
 * system's message for the saved errno.
 */
#include "mainwindow/write_failure_text.h"

#include <cstring>

QString writeFailureText(const files::WriteResult& result)
{
    using files::WriteFailure;
    switch (result.failure) {
    case WriteFailure::None: return {};
    case WriteFailure::ReadOnly: return QStringLiteral("Der Datenträger ist schreibgeschützt.");
    case WriteFailure::NoSpace: return QStringLiteral("Auf dem Datenträger ist kein Platz mehr frei.");
    case WriteFailure::NoPermission: return QStringLiteral("Es fehlt die Berechtigung, dort zu schreiben.");
    case WriteFailure::FolderInTheWay: return QStringLiteral("An dieser Stelle steht ein Ordner.");
    case WriteFailure::NotAFile: return QStringLiteral("An dieser Stelle steht etwas anderes als eine Datei.");
    case WriteFailure::NotAFolder: return QStringLiteral("Ein Teil des Pfades ist eine Datei und kein Ordner.");
    case WriteFailure::FolderMissing: return QStringLiteral("Den Ordner gibt es nicht.");
    // Other leaves the switch, and so does any value outside the enum, so the text comes from
    // strerror of result.error.
    case WriteFailure::Other: break;
    }
    // The system's own words, which the program has no German for.
    return QStringLiteral("Das System meldet: %1.").arg(QString::fromLocal8Bit(std::strerror(result.error)));
}
