#include "poster/millimetres.h"

#include <cstdint>

namespace poster {

long double lengthToMillimetres(long double length, int dpi)
{
    return length * 297 / 3510 * 300 / dpi;
}

long double pixelsToMillimetres(int px, int dpi)
{
    // The product is integral; 64 bits keep it exact where 32 bits would wrap on huge values.
    const std::int64_t product = std::int64_t(px) * 297;
    return static_cast<long double>(product) / 3510 * 300 / dpi;
}

long double glueMarginMillimetres(int printableLength, int percent, int dpi)
{
    return lengthToMillimetres(static_cast<long double>(printableLength) * percent / 100, dpi);
}

} // namespace poster

QString FloatToStr2(double value)
{
    QString text = QString::number(value, 'f', 2);
    if (text == QLatin1String("-0.00"))
        text = QStringLiteral("0.00");
    return text;
}
