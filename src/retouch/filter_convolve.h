#pragma once
// The 5 x 5 convolution of a 24-bit picture through a bordered copy: a 24-bit picture of
// (W + 4) x (H + 4) pixels whose pixel (x + 2, y + 2) holds the picture's pixel (x, y), each
// coordinate clamped to the picture, so that every window reads inside the copy and the edges
// repeat the nearest pixel. The filter reads only the copy, which therefore also serves to undo.
// Progress gets r * 100 div (H - 1) before each of the picture's H rows (0 when H is 1).
#include <functional>

#include "platform/zelbrix/tdib.h"
#include "retouch/filter_row_bands.h"
#include "retouch/filter_table.h"

using FilterProgress = std::function<void(int percent)>;

// A copy of e whose kernel is turned about its main diagonal ([r][c] := [c][r]).
TFilterEntry TransposeKernel(const TFilterEntry& e);

// Fills the bordered copy of a 24-bit picture; `bordered` is (W + 4) x (H + 4) at 24 bits.
// Progress runs over the picture's stored rows from the bottom.
void FillFilterBorder(const TDib& picture, TDib& bordered, const FilterProgress& progress);

// Writes the filtered picture from its bordered copy, rows from the top. `transposed` is a table
// entry as TransposeKernel returns it: the weight of window row r (0 the top row, two above the
// centre) and column c (0 two left of the centre) is its kernel element [c][r]. Per channel the
// weighted sum, in 32-bit arithmetic, is divided by Divisor (at least 1) truncating toward zero,
// Bias is added, and the value is clamped to 0..255. The rows are shared among `workers` threads.
void ConvolveFromBorder(const TDib& bordered, const TFilterEntry& transposed, TDib& picture,
                        const FilterProgress& progress, int workers = RowBandWorkers());

// Copies the picture's rows back from its bordered copy, stored rows from the bottom.
void RestoreFromBorder(const TDib& bordered, TDib& picture, const FilterProgress& progress);
