/*
 * Scales the poster's sheet grid into the preview box and locates each cell for painting and hit
 * testing. previewGeometry fixes one cell size for the whole grid, and previewCell places a cell
 * from it. previewHits walks every cell through previewCell, so painting and hits agree on where a
 * sheet is.
 */
#include "poster/preview_geometry.h"

#include <cstdint>

#include "platform/rtl/rounding.h"

namespace poster {

PreviewGeometry previewGeometry(const PreviewInputs& in)
{
    PreviewGeometry g;
    const int nx = in.sheetsAcross;
    const int ny = in.sheetsDown;
    // A page of no extent has no shape to scale to; it would divide by zero.
    if (nx <= 0 || ny <= 0 || in.pageWidth <= 0 || in.pageHeight <= 0)
        return g;
    g.drawable = true;
    g.sheetsAcross = nx;
    g.sheetsDown = ny;

    // Fit the width; the cell has the page's shape, computed in tenths of a pixel.
    const std::int64_t a = in.boxWidth - 18;
    std::int64_t cw = a / nx - 2;
    // Example: box 418 wide, 2 across, page 4000 x 5600: a = 400, cw = 198, ch = ((4000 / 2 - 20)
    // x 5600 / 4000) / 10 = 277.
    std::int64_t ch = (((a * 10) / nx - 20) * in.pageHeight / in.pageWidth) / 10;
    // A grid taller than the zoomed view is fitted to the box height instead, and the width is
    // derived the same way.
    if (static_cast<double>((ch + 2) * ny + 18) > in.zoom * in.viewClientHeight) {
        const std::int64_t b = in.boxHeight - 18;
        ch = b / ny - 2;
        cw = (((b * 10) / ny - 20) * in.pageWidth / in.pageHeight) / 10;
    }
    g.cellWidth = int(cw);
    g.cellHeight = int(ch);
    // With the glue margin off, k is 0 and the part equals the whole cell.
    g.partWidth = int(rtl::Round(static_cast<long double>(100 - in.glue.gx * in.glue.k()) * cw / 100));
    g.partHeight = int(rtl::Round(static_cast<long double>(100 - in.glue.gy * in.glue.k()) * ch / 100));
    // With the glue margin hidden, cells step by the image part, so the image parts sit side by
    // side 2 pixels apart.
    g.stepX = in.showGlueMargin ? g.cellWidth : g.partWidth;
    g.stepY = in.showGlueMargin ? g.cellHeight : g.partHeight;
    // Needed only when the margin is on; otherwise the edge part already is the full cell.
    g.fullLastColumn = g.fullLastRow = in.noGlueAtEdge && in.glue.on;
    return g;
}

PreviewCell previewCell(const PreviewGeometry& g, int column, int row)
{
    PreviewCell c;
    c.x0 = column * (g.stepX + 2) + 10;
    c.y0 = row * (g.stepY + 2) + 10;
    // The last column and row then show their whole cell, as their sheets carry no glue margin.
    c.width = (g.fullLastColumn && column == g.sheetsAcross - 1) ? g.cellWidth : g.stepX;
    c.height = (g.fullLastRow && row == g.sheetsDown - 1) ? g.cellHeight : g.stepY;
    return c;
}

std::vector<SheetIndex> previewHits(const PreviewGeometry& g, int x, int y)
{
    std::vector<SheetIndex> hits;
    if (!g.drawable)
        return hits;
    for (int i = 0; i < g.sheetsAcross; ++i)
        for (int j = 0; j < g.sheetsDown; ++j) {
            const PreviewCell c = previewCell(g, i, j);
            if (c.width <= 0 || c.height <= 0)
                continue; // not drawn, so not clickable either
            // Inclusive at both ends, so a cell of width 198 accepts 199 x values.
            if (c.x0 <= x && x <= c.x0 + c.width && c.y0 <= y && y <= c.y0 + c.height)
                hits.push_back({i, j});
        }
    return hits;
}

} // namespace poster
