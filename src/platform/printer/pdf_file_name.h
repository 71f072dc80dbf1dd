#pragma once
// The file a PDF file printer job writes. Neither an existing file nor a link by the name (one
// that leads nowhere too) is written over or through: the next free name "<name> (2).pdf",
// "<name> (3).pdf", ... beside it is taken instead.
#include <QString>

namespace printer {

// A job named after its title: "<title>.pdf" in the folder. A title cannot leave the folder (path
// separators become "_").
QString PdfFileName(const QString& folder, const QString& title);

// A job written to the file the user named (a name without a folder, in the given folder).
QString NamedPdfFileName(const QString& folder, const QString& fileName);

// The name the user gave, as the file will be called: ".pdf" is added to a name that does not end
// in it, whatever other ending it has ("Plakat" becomes "Plakat.pdf", "Bild.gif" "Bild.gif.pdf"):
// a job's file is always a PDF file, never taken for a picture.
QString WithPdfExtension(const QString& fileName);

} // namespace printer
