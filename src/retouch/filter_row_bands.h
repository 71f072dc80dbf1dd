#pragma once
// Rows of a picture worked on by several threads, band by band. The progress of every row is
// reported on the calling thread, in row order, before the band that holds the row starts; so a
// progress bar sees the same values in the same order as from a loop on one thread. The rows'
// work must not depend on each other's results.
#include <cstdint>
#include <functional>

using RowProgress = std::function<void(int percent)>;
// The work on one row; `worker` (0 to workers - 1) tells the threads apart, so that each can keep
// scratch memory of its own.
using RowWork = std::function<void(std::int32_t row, int worker)>;

// The threads worth using on this machine, at least 1.
int RowBandWorkers();

// Calls progress(r * 100 div (rows - 1)) (0 when rows is 1) and work(r, ...) for every row r.
// When threads cannot be started the rows are worked on by fewer, at least by the caller.
void RunRowBands(std::int32_t rows, int workers, const RowProgress& progress, const RowWork& work);
