#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "retouch/filter_row_bands.h"

// Whatever the number of threads, every row is worked on once, by a worker of the given range,
// and the progress of all rows arrives in row order, each before its row is worked on.
TEST(RowBands, EveryRowOnceProgressInOrder)
{
    for (int workers : {1, 2, 3, 8, 13}) {
        for (int rows : {0, 1, 15, 16, 17, 100, 1001}) {
            SCOPED_TRACE(testing::Message() << workers << " workers, " << rows << " rows");
            std::vector<std::atomic<int>> done(static_cast<std::size_t>(rows));
            std::vector<int> progress;
            std::atomic<bool> badWorker{false};
            std::atomic<int> workedBeforeReport{0};
            std::atomic<int> reported{0};
            RunRowBands(
                rows, workers,
                [&](int p) {
                    progress.push_back(p);
                    ++reported;
                },
                [&](std::int32_t row, int worker) {
                    if (worker < 0 || worker >= std::max(workers, 1))
                        badWorker = true;
                    if (reported.load() <= row)
                        ++workedBeforeReport;
                    ++done[std::size_t(row)];
                });
            std::vector<int> expected;
            for (int r = 0; r < rows; ++r)
                expected.push_back(rows == 1 ? 0 : r * 100 / (rows - 1));
            EXPECT_EQ(progress, expected);
            for (int r = 0; r < rows; ++r)
                ASSERT_EQ(done[std::size_t(r)].load(), 1) << r;
            EXPECT_FALSE(badWorker);
            EXPECT_EQ(workedBeforeReport.load(), 0);
        }
    }
}
