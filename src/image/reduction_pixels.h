#pragma once
// The pixel rules of a colour reduction that need no error diffusion. Each walks the rows of
// `source` into `target` (same width and height) and gives `progress` the percentage before
// each row.
#include "platform/zelbrix/codec.h"
#include "platform/zelbrix/tdib.h"

// 24 bits to 1, rows from the top: 1 where the mean of the three channels is at least 128.
void MeanThreshold(TDib source, TDib target, const zelbrix::Progress& progress);
// 4 or 8 bits to 1, rows from the top: 1 where (30 R + 59 G + 11 B) div 100 of the pixel's
// palette colour is at least 128.
void WeightedThreshold(TDib source, TDib target, const zelbrix::Progress& progress);
// 24 or 8 bits to 4 or 8, stored rows from the bottom: each pixel the target palette's nearest
// entry (as GetNearestPaletteIndex finds it). False when the target's palette handle names no
// palette.
bool NearestEntryFill(TDib source, TDib target, const zelbrix::Progress& progress);
// 24 bits to 8 on the halftone palette, stored rows from the bottom: OrderedDitherIndex, with
// the row counted from the bottom.
void OrderedDitherFill(TDib source, TDib target, const zelbrix::Progress& progress);
