#pragma once
// Lengths on the printer shown in millimetres, and the two-decimal number format of the paper
// fields. The conversion uses 297 / 3510 x 300 millimetres per inch (about 25.3846, not 25.4),
// which is what the paper fields and the passport sizes have always shown.
#include <QString>

namespace poster {

// px x 297 as an integer product, then / 3510 x 300 / dpi in extended precision, left to right.
long double pixelsToMillimetres(int px, int dpi);

// The same chain on a length that is already fractional (the glue-margin widths).
long double lengthToMillimetres(long double length, int dpi);

// Width of a glue margin of percent % of a printable length: length x percent / 100, converted.
long double glueMarginMillimetres(int printableLength, int percent, int dpi);

} // namespace poster

// Fixed notation with two decimals, "." as the point whatever the locale, no grouping, a leading
// "-" for negative values (a value that rounds to zero shows as "0.00").
QString FloatToStr2(double value);
