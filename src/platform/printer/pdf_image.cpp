#include "platform/printer/pdf_image.h"

#include <QBuffer>
#include <QImageWriter>
#include <cstring>
#include <vector>

#include "platform/printer/pdf_syntax.h"

namespace printer {

namespace {

// Baseline JPEG with Huffman tables made for the picture: about a tenth smaller than the
// standard tables for the same pixels, and readable by every PDF reader and printer (which a
// progressive JPEG is not). Empty when the picture cannot be written.
QByteArray JpegData(const QImage& image)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(kPhotoQuality);
    writer.setOptimizedWrite(true);
    return writer.write(image) ? data : QByteArray();
}

QByteArray RgbSamples(const QImage& image)
{
    QByteArray samples(qsizetype(image.width()) * image.height() * 3, Qt::Uninitialized);
    char* out = samples.data();
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            *out++ = char(qRed(row[x]));
            *out++ = char(qGreen(row[x]));
            *out++ = char(qBlue(row[x]));
        }
    }
    return samples;
}

// The opacity of each pixel, 0 or 255; empty when every pixel is opaque.
QByteArray AlphaSamples(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return {};
    QByteArray samples(qsizetype(image.width()) * image.height(), Qt::Uninitialized);
    bool transparent = false;
    char* out = samples.data();
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const bool opaque = qAlpha(row[x]) != 0;
            transparent |= !opaque;
            *out++ = opaque ? char(255) : char(0);
        }
    }
    return transparent ? samples : QByteArray();
}

// The picture with each transparent pixel given the colour of the nearest opaque one in its row
// (rows without any from the nearest row with some): JPEG codes blocks and subsamples colour over
// 16 x 16 pixels, and the black of transparent pixels would bleed into the visible ones.
QImage FilledUnderMask(const QImage& image)
{
    QImage filled = image.convertToFormat(QImage::Format_RGB32);
    std::vector<int> opaqueRows;
    for (int y = 0; y < filled.height(); ++y) {
        const auto* alpha = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        auto* row = reinterpret_cast<QRgb*>(filled.scanLine(y));
        int last = -1;
        for (int x = 0; x < filled.width(); ++x) {
            if (qAlpha(alpha[x]) == 0)
                continue;
            for (int gap = last + 1; gap < x; ++gap)
                row[gap] = (last < 0 || gap - last > x - gap) ? row[x] : row[last];
            last = x;
        }
        if (last < 0)
            continue;
        for (int gap = last + 1; gap < filled.width(); ++gap)
            row[gap] = row[last];
        opaqueRows.push_back(y);
    }
    if (opaqueRows.empty())
        return filled;
    std::size_t next = 0; // the first opaque row at or below y
    for (int y = 0; y < filled.height(); ++y) {
        while (next < opaqueRows.size() && opaqueRows[next] < y)
            ++next;
        if (next < opaqueRows.size() && opaqueRows[next] == y)
            continue;
        int from;
        if (next == opaqueRows.size())
            from = opaqueRows.back();
        else if (next == 0 || opaqueRows[next] - y < y - opaqueRows[next - 1])
            from = opaqueRows[next];
        else
            from = opaqueRows[next - 1];
        std::memcpy(filled.scanLine(y), filled.constScanLine(from), std::size_t(filled.bytesPerLine()));
    }
    return filled;
}

QByteArray ImageEntries(const QImage& image, const char* colourSpace, const char* filter)
{
    return " /Type /XObject /Subtype /Image /Width " + QByteArray::number(image.width()) + " /Height "
           + QByteArray::number(image.height()) + " /ColorSpace " + colourSpace
           + " /BitsPerComponent 8 /Interpolate false /Filter " + filter;
}

} // namespace

EncodedImage EncodePdfImage(const QImage& image, bool photo)
{
    EncodedImage encoded;
    const QByteArray alpha = AlphaSamples(image);
    if (!alpha.isEmpty()) {
        encoded.maskEntries = ImageEntries(image, "/DeviceGray", "/FlateDecode");
        encoded.maskData = FlateCompress(alpha);
    }
    if (photo)
        encoded.data = JpegData(alpha.isEmpty() ? image : FilledUnderMask(image));
    if (!encoded.data.isEmpty()) {
        encoded.entries = ImageEntries(image, "/DeviceRGB", "/DCTDecode");
    } else {
        encoded.entries = ImageEntries(image, "/DeviceRGB", "/FlateDecode");
        encoded.data = FlateCompress(RgbSamples(image));
    }
    return encoded;
}

void WriteEncodedImage(PdfDocument& document, int id, const EncodedImage& image)
{
    if (image.data.isEmpty())
        return;
    QByteArray entries = image.entries;
    if (!image.maskData.isEmpty())
        entries += " /SMask " + QByteArray::number(document.addStream(image.maskEntries, image.maskData)) + " 0 R";
    document.writeStream(id, entries, image.data);
}

} // namespace printer
