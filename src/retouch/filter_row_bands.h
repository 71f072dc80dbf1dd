#pragma once
// Rows of a picture worked on by several threads, a few rows at a time. The progress of every
// row is reported on the calling thread, in row order, before any thread starts on the row; so
// a progress bar sees the same values in the same order as from a loop on one thread. The rows'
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
// Small pictures are worked on by fewer threads, or by the caller alone; so are all when threads
// cannot be started. One worker number is never at work on two rows at once.
void RunRowBands(std::int32_t rows, int workers, const RowProgress& progress, const RowWork& work);
