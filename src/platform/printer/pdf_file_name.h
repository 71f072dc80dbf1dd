#pragma once
// The file a PDF file printer job writes: "<title>.pdf" in the given folder. A title cannot
// leave the folder (path separators become "_"), and neither an existing file nor a link by
// that name is written over or through: the next free name "<title> (2).pdf",
// "<title> (3).pdf", ... is taken instead.
#include <QString>

namespace printer {

QString PdfFileName(const QString& folder, const QString& title);

} // namespace printer
