#include "retouch/filter_row_bands.h"

#include <algorithm>
#include <atomic>
#include <barrier>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/zelbrix/codec.h"

namespace {

// Rows per band and worker: enough to keep the threads busy between two meetings.
constexpr std::int32_t kRowsPerWorker = 8;

} // namespace

int RowBandWorkers()
{
    return int(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
}

void RunRowBands(std::int32_t rows, int workers, const RowProgress& progress, const RowWork& work)
{
    if (workers <= 1 || rows < 2 * kRowsPerWorker) {
        for (std::int32_t r = 0; r < rows; ++r) {
            progress(zelbrix::rowPercent(r, rows));
            work(r, 0);
        }
        return;
    }

    // Each band's rows are handed out one at a time to whoever is free; the barrier starts and
    // ends a band for all.
    std::atomic<std::int32_t> next{0};
    std::int32_t bandEnd = 0;
    bool done = false;
    std::barrier meeting(workers);
    auto drain = [&](int worker) {
        for (std::int32_t r = next.fetch_add(1); r < bandEnd; r = next.fetch_add(1))
            work(r, worker);
    };
    auto helper = [&](int worker) {
        for (;;) {
            meeting.arrive_and_wait();
            if (done)
                return;
            drain(worker);
            meeting.arrive_and_wait();
        }
    };

    std::vector<std::jthread> helpers;
    for (int w = 1; w < workers; ++w) {
        try {
            helpers.emplace_back(helper, w);
        } catch (const std::system_error&) {
            meeting.arrive_and_drop(); // one helper less from now on
        }
    }

    const std::int32_t band = kRowsPerWorker * workers;
    for (std::int32_t first = 0; first < rows; first += band) {
        const std::int32_t end = std::min(rows, first + band);
        for (std::int32_t r = first; r < end; ++r)
            progress(zelbrix::rowPercent(r, rows));
        next = first;
        bandEnd = end;
        meeting.arrive_and_wait();
        drain(0);
        meeting.arrive_and_wait();
    }
    done = true;
    meeting.arrive_and_wait();
}
