#pragma once
// The pieces of PDF syntax the file printer writes: numbers, text strings, colours, paths, and
// Flate-compressed stream data.
#include <QByteArray>
#include <QPainterPath>
#include <QString>

#include "platform/gdi/gdi_types.h"

namespace printer {

// A real number as PDF writes it: at most six decimals, no exponent, no trailing zeros.
QByteArray PdfNumber(double value);
// A text string (titles in the document information) as UTF-16 with its byte-order mark, in hex,
// so that any title is written exactly and nothing in it needs escaping.
QByteArray PdfTextString(const QString& text);
// The operator that sets the fill colour.
QByteArray PdfFillColour(gdi::COLORREF color);
// The path's construction operators (m, l, c, h), without a painting operator.
QByteArray PdfPathOperators(const QPainterPath& path);
// Data compressed for /FlateDecode (a zlib stream).
QByteArray FlateCompress(const QByteArray& data);

} // namespace printer
