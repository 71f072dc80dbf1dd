#pragma once
// Floyd-Steinberg error diffusion onto a paletted picture that already carries its final
// palette. Rows run from the top, alternately left to right and right to left; each pixel takes
// the target palette's nearest entry to its colour plus the carried error, and passes the
// difference on with the weights 7 (ahead), 3 (below behind), 5 (below) and 1 (below ahead), in
// sixteenths.
#include "platform/zelbrix/codec.h"
#include "platform/zelbrix/tdib.h"

// Writes every pixel of Target (1, 4 or 8 bits, Source's width and height) from Source (1, 4, 8
// or 24 bits). Returns false, having changed nothing, when either record has no pixels, Target's
// palette handle names no palette, or the error rows cannot be allocated. `progress` gets 0, the
// percentage before each row, and 0 at the end.
bool FloydSteinbergDither(TDib Source, TDib Target, const zelbrix::Progress& progress);
