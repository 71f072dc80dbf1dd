#include "retouch/filter_row_bands.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/zelbrix/codec.h"

namespace {

// Rows a thread takes at a time: few enough that the last chunks share out evenly, enough
// that taking one costs nothing beside its work.
constexpr std::int32_t kRowsPerChunk = 4;
// Below this many rows per thread, starting threads costs more than it saves.
constexpr std::int32_t kRowsPerWorker = 16;

} // namespace

int RowBandWorkers()
{
    return int(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
}

void RunRowBands(std::int32_t rows, int workers, const RowProgress& progress, const RowWork& work)
{
    workers = std::min(workers, int(rows / kRowsPerWorker));
    if (workers <= 1) {
        for (std::int32_t r = 0; r < rows; ++r) {
            progress(zelbrix::rowPercent(r, rows));
            work(r, 0);
        }
        return;
    }

    // Chunks of rows go to whoever asks next, the calling thread among them, so a thread that
    // the machine holds up only does less, and nobody waits for it until the very end. Only the
    // calling thread reports progress, ahead of the work by up to `lead` rows; a thread that
    // takes a chunk not reported yet waits for the report.
    const std::int32_t chunks = (rows + kRowsPerChunk - 1) / kRowsPerChunk;
    const std::int32_t lead = std::max(rows / 16, 2 * kRowsPerChunk * workers);
    std::atomic<std::int32_t> next{0};
    std::atomic<std::int32_t> reported{0};
    std::int32_t reportedHere = 0;
    auto report = [&](std::int32_t upTo) {
        upTo = std::min(upTo, rows);
        if (upTo <= reportedHere)
            return;
        for (; reportedHere < upTo; ++reportedHere)
            progress(zelbrix::rowPercent(reportedHere, rows));
        reported.store(reportedHere, std::memory_order_release);
        reported.notify_all();
    };
    auto rowsOf = [&](std::int32_t chunk, std::int32_t& first, std::int32_t& end) {
        first = chunk * kRowsPerChunk;
        end = std::min(rows, first + kRowsPerChunk);
    };
    auto helper = [&](int worker) {
        for (std::int32_t c = next.fetch_add(1); c < chunks; c = next.fetch_add(1)) {
            std::int32_t first = 0, end = 0;
            rowsOf(c, first, end);
            for (std::int32_t seen = reported.load(std::memory_order_acquire); seen < end;
                 seen = reported.load(std::memory_order_acquire))
                reported.wait(seen, std::memory_order_acquire);
            for (std::int32_t r = first; r < end; ++r)
                work(r, worker);
        }
    };

    report(lead);
    {
        std::vector<std::jthread> helpers;
        for (int w = 1; w < workers; ++w) {
            try {
                helpers.emplace_back(helper, w);
            } catch (const std::system_error&) {
                break; // the threads started, and this one, do all the rows
            }
        }
        for (std::int32_t c = next.fetch_add(1); c < chunks; c = next.fetch_add(1)) {
            std::int32_t first = 0, end = 0;
            rowsOf(c, first, end);
            report(end + lead);
            for (std::int32_t r = first; r < end; ++r)
                work(r, 0);
        }
        // Every chunk is taken; those still waiting for their report get it here.
        report(rows);
    }
}
