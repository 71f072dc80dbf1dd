#pragma once
// The refusal of a print on a printer without a printable area, for the printer of that name.
#include <QString>

inline QString noPrintableAreaText(const QString& printer)
{
    return QStringLiteral("Der Drucker \"%1\" hat auf dem gewählten Papier keine bedruckbare Fläche "
                          "(seine Beschreibung gibt sie leer oder verkehrt herum an): Es käme nur "
                          "leeres Papier heraus! Wählen Sie unter \"Drucker Einrichten\" einen "
                          "anderen Drucker oder ein anderes Papierformat.")
        .arg(printer);
}
