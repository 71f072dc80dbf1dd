#pragma once
// The pictures of the main window and the about box: picture-button faces, tab icons, side
// pictures, the sheet drawing, the glyphs of the small buttons and the program icon.
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QStringList>

enum class FaceInk { Red, Blue };

QPixmap ButtonFace(const QStringList& lines, FaceInk ink, bool pressed, QSize size);
QIcon TabIcon(int index);
enum class SideHeading { Scan, Size, Done, Passport };
QPixmap SidePicture(SideHeading heading);
QPixmap SheetDrawing(QSize size);
QIcon ResizeGlyph();
QIcon ColourDepthGlyph();
QPixmap ProgramIconPixmap();
