/*
 * Builds the layer's non-antialiased Liberation Sans at a pixel size whose ascent plus descent
 * matches a requested cell height, and measures text with it.
 */
#include "platform/gdi/text_font.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <cmath>

namespace gdi {

namespace {

int effectiveHeight(int cellHeight)
{
    return cellHeight > 0 ? cellHeight : kDefaultCellHeight;
}

QFont baseFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

} // namespace

QFont fontForCellHeight(int cellHeight)
{
    // The cell of Liberation Sans is about 1.15 em; measure it once at a large size.
    static const double cellPerEm = [] {
        QFont probe = baseFont();
        probe.setPixelSize(1000);
        const QFontMetricsF metrics(probe);
        return (metrics.ascent() + metrics.descent()) / 1000.0;
    }();
    QFont font = baseFont();
    // At least 1 pixel, so a tiny cell still gives a usable font.
    font.setPixelSize(std::max(1, int(std::lround(effectiveHeight(cellHeight) / cellPerEm))));
    return font;
}

QSize textExtentFor(const QString& text, int cellHeight)
{
    const QFontMetrics metrics(fontForCellHeight(cellHeight));
    // The height returned is the cell asked for, not a height measured from the font.
    return QSize(metrics.horizontalAdvance(text), effectiveHeight(cellHeight));
}

} // namespace gdi
