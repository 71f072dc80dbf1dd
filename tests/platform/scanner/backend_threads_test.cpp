#include <dlfcn.h>
#include <gtest/gtest.h>
#include <pthread.h>

#include <thread>

namespace {

using SetCancelType = int (*)(int, int*);

// A backend's reader thread asks for asynchronous cancellation through the function its library
// finds by name when it is loaded; the thread is left cancellable at cancellation points only, so
// that a cancel can never strike it inside malloc.
TEST(BackendThreadsTest, AThreadAskingToBeCancelledAnywhereIsCancelledAtCancellationPointsOnly)
{
    const auto setCancelType = reinterpret_cast<SetCancelType>(dlsym(RTLD_DEFAULT, "pthread_setcanceltype"));
    ASSERT_NE(setCancelType, nullptr);
    int answer = -1;
    int before = -1;
    int had = -1;
    std::thread([&] {
        answer = setCancelType(PTHREAD_CANCEL_ASYNCHRONOUS, &before);
        // The type a change reports as the previous one is the type the thread had.
        setCancelType(PTHREAD_CANCEL_DEFERRED, &had);
    }).join();
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(before, PTHREAD_CANCEL_DEFERRED);
    EXPECT_EQ(had, PTHREAD_CANCEL_DEFERRED);
}

} // namespace
