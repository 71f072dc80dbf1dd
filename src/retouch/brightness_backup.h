#pragma once
// The copy of a picture that the brightness and contrast dialog keeps while it is open: every
// preview starts again from it, and cancelling puts it back.
#include "platform/zelbrix/tdib.h"

// A new picture of the same size, depth, palette and pixels; without pixels (Bits null) when the
// library cannot make it. The caller frees it with deldib.
TDib MakeBackup(const TDib& picture);

// Copies the backup's pixels and, for a paletted picture, its whole logical palette back into
// `picture` (made by MakeBackup from it, so both have the same layout); the colour table follows
// the logical palette and the palette handle is made again.
void RestoreFromBackup(TDib& picture, const TDib& backup);
