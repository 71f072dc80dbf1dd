#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "retouch/filter_row_bands.h"

// Whatever the number of threads, every row is worked on once, by a worker of the given range
// that is at work on no other row meanwhile, and the progress of all rows arrives in row order,
// each before its row is worked on.
TEST(RowBands, EveryRowOnceProgressInOrder)
{
    for (int workers : {0, 1, 2, 3, 8, 13}) {
        for (int rows : {0, 1, 15, 16, 17, 31, 32, 33, 100, 1001, 4003}) {
            SCOPED_TRACE(testing::Message() << workers << " workers, " << rows << " rows");
            std::vector<std::atomic<int>> done(static_cast<std::size_t>(rows));
            std::vector<std::atomic<int>> busy(static_cast<std::size_t>(std::max(workers, 1)));
            std::vector<int> progress;
            std::atomic<bool> badWorker{false};
            std::atomic<int> sharedWorker{0};
            std::atomic<int> workedBeforeReport{0};
            std::atomic<int> reported{0};
            RunRowBands(
                rows, workers,
                [&](int p) {
                    progress.push_back(p);
                    ++reported;
                },
                [&](std::int32_t row, int worker) {
                    if (worker < 0 || worker >= std::max(workers, 1)) {
                        badWorker = true;
                        return;
                    }
                    if (busy[std::size_t(worker)].fetch_add(1) != 0)
                        ++sharedWorker;
                    if (reported.load() <= row)
                        ++workedBeforeReport;
                    ++done[std::size_t(row)];
                    --busy[std::size_t(worker)];
                });
            std::vector<int> expected;
            for (int r = 0; r < rows; ++r)
                expected.push_back(rows == 1 ? 0 : r * 100 / (rows - 1));
            EXPECT_EQ(progress, expected);
            for (int r = 0; r < rows; ++r)
                ASSERT_EQ(done[std::size_t(r)].load(), 1) << r;
            EXPECT_FALSE(badWorker);
            EXPECT_EQ(sharedWorker.load(), 0);
            EXPECT_EQ(workedBeforeReport.load(), 0);
        }
    }
}

// Progress that the calling thread reports slowly holds the other threads back instead of
// letting them run ahead of it; and a slow row on one thread leaves the others to do the rest.
TEST(RowBands, SlowProgressOrSlowRowsKeepTheOrder)
{
    for (bool slowProgress : {true, false}) {
        SCOPED_TRACE(slowProgress ? "slow progress" : "slow row");
        constexpr int kRows = 600;
        std::vector<std::atomic<int>> done(kRows);
        std::atomic<int> reported{0};
        std::atomic<int> workedBeforeReport{0};
        std::vector<int> progress;
        RunRowBands(
            kRows, 4,
            [&](int p) {
                if (slowProgress)
                    std::this_thread::sleep_for(std::chrono::microseconds(50));
                progress.push_back(p);
                ++reported;
            },
            [&](std::int32_t row, int) {
                if (!slowProgress && row == 5)
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
                if (reported.load() <= row)
                    ++workedBeforeReport;
                ++done[std::size_t(row)];
            });
        ASSERT_EQ(progress.size(), std::size_t(kRows));
        EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
        EXPECT_EQ(workedBeforeReport.load(), 0);
        for (int r = 0; r < kRows; ++r)
            ASSERT_EQ(done[std::size_t(r)].load(), 1) << r;
    }
}
