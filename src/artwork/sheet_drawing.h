#pragma once
// The drawing of a printer sheet on the "Einstellungen" tab: the sheet, its unprintable margin and
// the glue margin at its right and bottom edge.
#include <QPixmap>
#include <QSize>

namespace artwork {

constexpr QSize kSheetDrawingSize(120, 150);

QPixmap sheetDrawing();

} // namespace artwork
