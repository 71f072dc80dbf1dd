/*
 * Lays a text out on one line in the font fitted to the cell height, and returns each glyph of
 * each run with its raw font, index and outline key. Each glyph's position is moved so that the
 * baseline falls at the font's whole-pixel ascent.
 */
#include "platform/printer/text_glyphs.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QTextLayout>

#include "platform/gdi/text_font.h"

namespace printer {

std::vector<PlacedGlyph> TextGlyphs(const QString& text, int cellHeight)
{
    const QFont font = gdi::fontForCellHeight(cellHeight);
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // With no wrapping and a width no text reaches, the whole text stays on this one line, so this
    // line's ascent is the one the shift corrects.
    line.setLineWidth(1e9);
    layout.endLayout();
    // The baseline lies where the raster device and the print queue put it: the font's ascent
    // in whole pixels below the cell's top.
    const qreal shift = QFontMetrics(font).ascent() - line.ascent();

    std::vector<PlacedGlyph> glyphs;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        // A glyph index only names an outline within one face and size, so the key starts with
        // family, style and pixel size; index 42 of a 13-pixel face ends the key in "/13/42".
        const QByteArray face = raw.familyName().toUtf8() + '/' + raw.styleName().toUtf8() + '/'
                                + QByteArray::number(raw.pixelSize()) + '/';
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < indexes.size(); ++i)
            glyphs.push_back({raw, indexes[i], face + QByteArray::number(indexes[i]), positions[i] + QPointF(0, shift)});
    }
    return glyphs;
}

} // namespace printer
