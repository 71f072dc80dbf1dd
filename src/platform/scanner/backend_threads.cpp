// Scanner backends start threads of their own to read from the device, and those threads ask to
// be cancellable at any instruction; the backend's sane_cancel then cancels and joins them. A
// cancel that strikes inside malloc leaves the allocator's lock held for good, the dying thread
// waits on it while it exits, and sane_cancel waits on the thread: the program hangs. So the
// program's threads are cancelled only at cancellation points (a read, a write, a wait). This
// definition stands in for the C library's for every library loaded into the program, backends
// among them (the link exports it, see src/CMakeLists.txt).
#include <dlfcn.h>
#include <pthread.h>

extern "C" int pthread_setcanceltype(int type, int* oldType) noexcept
{
    using SetCancelType = int (*)(int, int*);
    static const auto library = reinterpret_cast<SetCancelType>(dlsym(RTLD_NEXT, "pthread_setcanceltype"));
    return library(type == PTHREAD_CANCEL_ASYNCHRONOUS ? PTHREAD_CANCEL_DEFERRED : type, oldType);
}
