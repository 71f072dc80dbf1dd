#pragma once
// Pictures of the PDF file printer as image XObjects, never smoothed (/Interpolate false).
// Photographs are compressed as photographs (JPEG, /DCTDecode); other pictures stay exact
// (/FlateDecode). Transparent pixels are left out through a soft mask.
#include <QByteArray>
#include <QImage>

#include "platform/printer/pdf_document.h"

namespace printer {

// The JPEG quality of photographs: 90 is the quality our own JPEG files are written at and the
// one most photo files carry, and a photo of that quality coded again at it, on its own block
// grid (see PageDevice::drawDib) with the same tables and chroma subsampling, comes out almost
// exactly as it was. Quality 94 would take half as many bytes again and still be less exact, as
// its tables differ from the photo's. Far above what paper shows at poster enlargement.
constexpr int kPhotoQuality = 90;

// A picture's streams, ready to be written; `data` is empty when it could not be encoded.
struct EncodedImage {
    QByteArray entries;
    QByteArray data;
    QByteArray maskEntries; // the soft mask, when some pixels are transparent
    QByteArray maskData;
};

// The picture is RGB32, or ARGB32 with alphas of 0 and 255. Safe on any thread.
EncodedImage EncodePdfImage(const QImage& image, bool photo);
// Writes the picture as object `id`, its soft mask as an object of its own; nothing when it could
// not be encoded.
void WriteEncodedImage(PdfDocument& document, int id, const EncodedImage& image);

} // namespace printer
