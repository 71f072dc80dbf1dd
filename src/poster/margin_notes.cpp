/*
 * Gives the glue-margin note's text, font height and positions from page and area sizes and from
 * text metrics that the caller measures. Nothing here draws.
 */
#include "poster/margin_notes.h"

#include "platform/rtl/rounding.h"

namespace poster {

QString marginNoteText()
{
    return QStringLiteral("Rand für Klebstoff, NICHT abschneiden");
}

int noteFontHeight(int pageHeight, int areaHeight)
{
    // Example: page 3500 high, area 3325: 175 x 0.3 = 52.5, truncated to 52.
    return int(rtl::Trunc(static_cast<long double>(pageHeight - areaHeight) * 0.3L));
}

NotePoint bottomNotePosition(int pageWidth, int pageHeight, int areaHeight, int textWidth,
                             int textHeight)
{
    NotePoint p;
    p.x = (pageWidth - textWidth) / 2;
    // Halfway down the margin's free height, below the area. A text taller than the margin is
    // clamped to start at the area's edge.
    p.y = (pageHeight - areaHeight - textHeight) / 2 + areaHeight;
    if (p.y < areaHeight)
        p.y = areaHeight;
    return p;
}

RightNoteColumn rightNoteColumn(int pageWidth, int pageHeight, int areaWidth, int blankWidth,
                                int textHeight, const std::vector<int>& characterHeights)
{
    RightNoteColumn c;
    c.x = (pageWidth - areaWidth - blankWidth) / 2 + areaWidth;
    if (c.x < areaWidth)
        c.x = areaWidth;
    // Goes negative when 37 lines are taller than the page; the first character then starts above
    // the page.
    int y = (pageHeight - textHeight * 37) / 2;
    c.ys.reserve(characterHeights.size());
    for (int h : characterHeights) {
        c.ys.push_back(y);
        y += h;
    }
    return c;
}

} // namespace poster
