/*
 * Turns the device's status codes and the program's scan failures into German sentences for the
 * user. statusText is the common base: openFailureText and failureText append its sentence to an
 * opening of their own, so every status, even one without a case of its own, ends in some readable
 * reason.
 */
#include "platform/scanner/scan_messages.h"

namespace scanner {

QString statusText(SANE_Status status)
{
    switch (status) {
    case SANE_STATUS_DEVICE_BUSY: return QStringLiteral("Der Scanner ist gerade belegt.");
    case SANE_STATUS_JAMMED: return QStringLiteral("Im Scanner hat sich das Papier gestaut.");
    case SANE_STATUS_NO_DOCS: return QStringLiteral("Im Scanner liegt keine Vorlage.");
    case SANE_STATUS_COVER_OPEN: return QStringLiteral("Die Abdeckung des Scanners ist offen.");
    case SANE_STATUS_IO_ERROR: return QStringLiteral("Die Verbindung zum Scanner ist gestört.");
    case SANE_STATUS_NO_MEM: return QStringLiteral("Es ist nicht genug Speicher frei.");
    case SANE_STATUS_ACCESS_DENIED: return QStringLiteral("Der Zugriff auf den Scanner wurde verweigert.");
    // UNSUPPORTED falls through to the INVAL text, so the user reads the same sentence for both
    // answers.
    case SANE_STATUS_UNSUPPORTED:
    case SANE_STATUS_INVAL: return QStringLiteral("Der Scanner unterstützt diese Einstellung nicht.");
    case SANE_STATUS_CANCELLED: return QStringLiteral("Der Scanner hat den Vorgang abgebrochen.");
    // Every other status, GOOD and EOF included, gets the general sentence.
    default: return QStringLiteral("Der Scanner meldet einen Fehler.");
    }
}

QString openFailureText(const QString& device, SANE_Status status)
{
    // An unknown name is the usual answer for a device that has been unplugged since it was chosen.
    const QString why = status == SANE_STATUS_INVAL
                            ? QStringLiteral("Bitte prüfen Sie, ob er angeschlossen und eingeschaltet ist.")
                            : statusText(status);
    return QStringLiteral("Der Scanner „%1“ konnte nicht geöffnet werden. ").arg(device) + why;
}

QString failureText(ScanFailure failure, SANE_Status deviceStatus)
{
    switch (failure) {
    case ScanFailure::Cancelled: return QStringLiteral("Der Scanvorgang wurde abgebrochen.");
    // Only Device failures use deviceStatus; every other case ignores it.
    case ScanFailure::Device: return QStringLiteral("Das Bild konnte nicht gescannt werden. ") + statusText(deviceStatus);
    case ScanFailure::Format:
        return QStringLiteral("Der Scanner liefert das Bild in einer Form, die das Programm nicht übernehmen kann.");
    case ScanFailure::TooLarge: return QStringLiteral("Das gescannte Bild ist zu groß.");
    case ScanFailure::Incomplete: return QStringLiteral("Der Scanner hat das Bild nicht vollständig geliefert.");
    // None is no failure and yields an empty string; naming it keeps the switch covering every
    // enumerator.
    case ScanFailure::None: break;
    }
    return QString();
}

} // namespace scanner
