// Progress of loading and saving as WM_USER messages to a window.
#include <gtest/gtest.h>

#include <vector>

#include "platform/messages/window_messages.h"
#include "platform/zelbrix/zelbrix.h"
#include "test_files.h"

namespace {

// Records the wParam of each WM_USER message whose lParam is 0, in arrival order. The window is
// unregistered on destruction.
class ProgressWindow {
public:
    ProgressWindow()
        : handle(msg::RegisterWindow([this](gdi::UINT m, std::uintptr_t w, std::intptr_t l) {
              if (m == gdi::WM_USER && l == 0)
                  seen.push_back(int(w));
          }))
    {
    }
    ~ProgressWindow() { msg::UnregisterWindow(handle); }

    // Requires at least `atLeast` reports, starting at 0, ending at 100 and strictly rising. It
    // clears them so the next operation is checked on its own.
    void expectRisingFromZeroToHundred(std::size_t atLeast)
    {
        ASSERT_GE(seen.size(), atLeast);
        EXPECT_EQ(seen.front(), 0);
        EXPECT_EQ(seen.back(), 100);
        for (std::size_t i = 1; i < seen.size(); ++i)
            EXPECT_GT(seen[i], seen[i - 1]) << "report " << i;
        seen.clear();
    }

    gdi::HWND handle;
    std::vector<int> seen;
};

TEST(Progress, LoadAndSaveReportRowsInOrder)
{
    fixture::TempDir dir;
    ProgressWindow window;
    // A 200-row picture is saved and reopened for each of two format codes, and each pass must
    // report at least 50 times.
    for (int code : {3, 11}) {
        TDib dib = fixture::randomPicture(50, 200, 8, 11);
        const std::string path = dir.path("p" + std::to_string(code));
        ASSERT_TRUE(SaveDib(dib, path.c_str(), code, window.handle));
        window.expectRisingFromZeroToHundred(50);
        TDib back{};
        ASSERT_TRUE(OpenDib(back, path.c_str(), 0, window.handle));
        window.expectRisingFromZeroToHundred(50);
        deldib(back);
        deldib(dib);
    }
}

TEST(Progress, OnePixelPictureStillEndsAtHundred)
{
    fixture::TempDir dir;
    ProgressWindow window;
    // One row still gives a report of 0 and a report of 100.
    TDib dib = fixture::randomPicture(1, 1, 24, 1);
    const std::string path = dir.path("one.bmp");
    ASSERT_TRUE(SaveDib(dib, path.c_str(), 3, window.handle));
    window.expectRisingFromZeroToHundred(2);
    deldib(dib);
}

TEST(Progress, AFailedLoadNeverReachesHundred)
{
    fixture::TempDir dir;
    ProgressWindow window;
    const std::string path = dir.path("bad.bmp");
    // Five bytes starting with 'BM' are too short to load; OpenDib returns 0, and no report may
    // reach 100.
    fixture::writeFile(path, {'B', 'M', 1, 2, 3});
    TDib dib{};
    EXPECT_EQ(OpenDib(dib, path.c_str(), 0, window.handle), 0);
    for (int p : window.seen)
        EXPECT_LT(p, 100);
}

} // namespace
