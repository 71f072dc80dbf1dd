#pragma once
// Raising a picture's colour depth: 1 bit to 4, 8 or 24; 4 bits to 8 or 24; 8 bits to 24.
#include "platform/zelbrix/codec.h"
#include "platform/zelbrix/tdib.h"

// A new picture of the same size at depth `target`, or a record without a picture (MemHandle 0)
// when the library cannot make it or the pair of depths is not one of the six above. Paletted
// results get a palette of their own; entries that carry no colour of the source are random
// (std::rand), each channel a multiple of 4. `progress` gets the percentage before each row.
TDib IncreaseDepth(TDib source, int target, const zelbrix::Progress& progress);
