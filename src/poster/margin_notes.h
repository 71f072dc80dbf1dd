#pragma once
// Where the note "do not cut off" goes in the bottom and right glue margins of a printed sheet.
// The positions depend on the printer's text metrics, so the caller measures and passes them.
#include <QString>
#include <vector>

namespace poster {

// "Rand für Klebstoff, NICHT abschneiden", 37 characters.
QString marginNoteText();

struct NotePoint {
    int x = 0;
    int y = 0;
    bool operator==(const NotePoint&) const = default;
};

// The bottom margin's height sets the font of both notes: Trunc((PH - IH) x 0.3).
int noteFontHeight(int pageHeight, int areaHeight);

// Centred on the printable width and in the bottom margin, never above the margin.
NotePoint bottomNotePosition(int pageWidth, int pageHeight, int areaHeight, int textWidth,
                             int textHeight);

// The right note stands upright, one character below the other: the column's x (centred in the
// right margin for one blank's width, never left of it) and each character's y. The column is
// centred on the page for 37 lines of the whole text's height, and each next character goes
// lower by the height of the one before it.
struct RightNoteColumn {
    int x = 0;
    std::vector<int> ys;
};
RightNoteColumn rightNoteColumn(int pageWidth, int pageHeight, int areaWidth, int blankWidth,
                                int textHeight, const std::vector<int>& characterHeights);

} // namespace poster
