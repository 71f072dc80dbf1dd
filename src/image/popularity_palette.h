#pragma once
// The optimised palette of a colour reduction: the most frequent colours of a picture, counted
// in a fixed table of 32768 16-bit counts under 15-bit keys
// (red shr s) * 1024 + (green shr s) * 32 + (blue shr s). A count about to pass 65535 halves the
// whole table instead of widening it, so the memory stays 2 x 64 KB for any picture.
#include <array>
#include <cstdint>

#include "platform/zelbrix/codec.h"
#include "platform/zelbrix/tdib.h"

// Red, green, blue; the most frequent colour first.
using PopularColourList = std::array<std::array<std::uint8_t, 3>, 256>;

// Sorts ColourCounts[L..R] into ascending order and moves ColourKeys[L..R] alongside: a
// quicksort with Hoare's partition around the middle element's value. It is not stable, and the
// order it leaves equal counts in decides which of equally frequent colours enter the palette.
void SortHistogram(std::uint16_t* ColourCounts, std::uint16_t* ColourKeys, int L, int R);

// Fills PopularColours[0 .. Count - 1] from an 8- or 24-bit picture, each colour the lower corner
// of its key's range; when the picture has fewer keys than Count, the rest come from keys of
// count 0 in the order the sort leaves them. Count is at most 256, Shift 4 or 5. False, with
// nothing filled, when the count tables cannot be allocated. `progress` gets 0, the percentage
// before each stored row (from the bottom) and 0 at the end.
bool PopularityPalette(TDib Picture, int Count, int Shift, PopularColourList& PopularColours,
                       const zelbrix::Progress& progress);
