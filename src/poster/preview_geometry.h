#pragma once
// Where the sheet preview puts its cells: the grid of white sheets scaled to the paint box,
// each with the image part that carries its slice. Painting and the hit test share it.
#include <vector>

#include "poster/image_area.h"
#include "poster/sheet.h"

namespace poster {

struct PreviewInputs {
    int boxWidth = 0;
    int boxHeight = 0;
    int sheetsAcross = 0;
    int sheetsDown = 0;
    int pageWidth = 0;  // printable, printer pixels
    int pageHeight = 0;
    GlueMargins glue;
    bool showGlueMargin = false;
    bool noGlueAtEdge = false;
    double zoom = 1.0;
    int viewClientHeight = 0;
};

struct PreviewGeometry {
    bool drawable = false; // false: draw nothing, hit nothing
    int cellWidth = 0;     // cw, ch: a whole sheet
    int cellHeight = 0;
    int partWidth = 0;     // uw, uh: its image part
    int partHeight = 0;
    int stepX = 0;         // sx, sy: cell pitch less the 2-pixel gap
    int stepY = 0;
    bool fullLastColumn = false; // the edge sheets have no glue margin
    bool fullLastRow = false;
    int sheetsAcross = 0;
    int sheetsDown = 0;
};

struct PreviewCell {
    int x0 = 0;
    int y0 = 0;
    int width = 0;
    int height = 0;
    bool operator==(const PreviewCell&) const = default;
};

PreviewGeometry previewGeometry(const PreviewInputs& in);
PreviewCell previewCell(const PreviewGeometry& g, int column, int row);
// The sheets whose cells hold (x, y), edges included, column by column: none in the gaps and the
// border. Cells of a size of 0 or less are neither drawn nor hit.
std::vector<SheetIndex> previewHits(const PreviewGeometry& g, int x, int y);

} // namespace poster
