#include "platform/scanner/sane_session.h"

#include <sane/sane.h>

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
