/*
 * Formats PDF syntax pieces as byte strings; colours, paths and matrices all write their numbers
 * through PdfNumber, so they share one fixed-point format.
 */
#include "platform/printer/pdf_syntax.h"

#include <cmath>

namespace printer {

QByteArray PdfNumber(double value)
{
    // Rounding to millionths first turns tiny values such as -0.0000004 into 0, not "-0". Example:
    // 0.24 is written "0.240000" and trimmed to "0.24", and 2.0 is trimmed to "2".
    const double rounded = std::round(value * 1e6) / 1e6;
    QByteArray text = QByteArray::number(rounded == 0 ? 0.0 : rounded, 'f', 6);
    while (text.endsWith('0'))
        text.chop(1);
    if (text.endsWith('.'))
        text.chop(1);
    return text;
}

QByteArray PdfTextString(const QString& text)
{
    // Each QChar is one UTF-16 code unit, written high byte first to match the FE FF byte-order
    // mark.
    QByteArray utf16("\xFE\xFF", 2);
    for (const QChar c : text) {
        utf16.append(char(c.unicode() >> 8));
        utf16.append(char(c.unicode() & 0xFF));
    }
    return '<' + utf16.toHex() + '>';
}

QByteArray PdfFillColour(gdi::COLORREF color)
{
    return PdfNumber(gdi::GetRValue(color) / 255.0) + ' ' + PdfNumber(gdi::GetGValue(color) / 255.0) + ' '
           + PdfNumber(gdi::GetBValue(color) / 255.0) + " rg\n";
}

QByteArray PdfPathOperators(const QPainterPath& path)
{
    QByteArray ops;
    auto point = [&](const QPainterPath::Element& e) { ops += PdfNumber(e.x) + ' ' + PdfNumber(e.y) + ' '; };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            // A new subpath closes the one before it.
            if (i > 0)
                ops += "h\n";
            point(e);
            ops += "m\n";
            break;
        case QPainterPath::LineToElement:
            point(e);
            ops += "l\n";
            break;
        // A cubic curve takes its two other points from the CurveToData elements that follow,
        // skipped by i += 2.
        case QPainterPath::CurveToElement:
            point(e);
            point(path.elementAt(i + 1));
            point(path.elementAt(i + 2));
            ops += "c\n";
            i += 2;
            break;
        case QPainterPath::CurveToDataElement:
            break;
        }
    }
    if (path.elementCount() > 0)
        ops += "h\n";
    return ops;
}

QByteArray FlateCompress(const QByteArray& data)
{
    // qCompress writes a zlib stream behind four bytes of the uncompressed length, but nothing at
    // all for no data; the zlib stream of no data is this.
    if (data.isEmpty())
        return QByteArray::fromHex("789c030000000001");
    return qCompress(data).mid(4);
}

} // namespace printer
