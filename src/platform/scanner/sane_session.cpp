#include "platform/scanner/sane_session.h"

#include <dlfcn.h>
#include <pthread.h>
#include <sane/sane.h>

// Scanner backends start threads of their own to read from the device, and those threads ask to
// be cancellable at any instruction; the backend's sane_cancel then cancels and joins them. A
// cancel that strikes inside malloc leaves the allocator's lock held for good, the dying thread
// waits on it while it exits, and sane_cancel waits on the thread: the program hangs. So the
// program's threads are cancelled only at cancellation points (a read, a write, a wait). This
// definition stands in for the C library's for every library loaded into the program, backends
// among them (the link exports it, see src/CMakeLists.txt). It lives beside the session so that
// every program that can load a backend has it.
extern "C" int pthread_setcanceltype(int type, int* oldType) noexcept
{
    using SetCancelType = int (*)(int, int*);
    static const auto library = reinterpret_cast<SetCancelType>(dlsym(RTLD_NEXT, "pthread_setcanceltype"));
    return library(type == PTHREAD_CANCEL_ASYNCHRONOUS ? PTHREAD_CANCEL_DEFERRED : type, oldType);
}

namespace scanner {

namespace {

// A device list entry's texts may be null in a careless backend.
std::string text(SANE_String_Const s)
{
    return s ? std::string(s) : std::string();
}

} // namespace

SaneSession::SaneSession()
{
    SANE_Int version = 0;
    ready_ = sane_init(&version, nullptr) == SANE_STATUS_GOOD;
}

SaneSession::~SaneSession()
{
    if (ready_)
        sane_exit();
}

std::vector<DeviceInfo> SaneSession::devices() const
{
    std::vector<DeviceInfo> found;
    const SANE_Device** list = nullptr;
    if (!ready_ || sane_get_devices(&list, SANE_FALSE) != SANE_STATUS_GOOD || !list)
        return found;
    for (const SANE_Device** d = list; *d; ++d)
        if ((*d)->name && (*d)->name[0] != '\0')
            found.push_back({(*d)->name, text((*d)->vendor), text((*d)->model), text((*d)->type)});
    return found;
}

} // namespace scanner
