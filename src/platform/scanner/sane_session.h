#pragma once
// One use of the scanner interface: sane_init when made, sane_exit when destroyed. The interface
// is process-wide, so only one session may live at a time; devices opened in it must be closed
// before it ends. Its configuration folder comes from SANE_CONFIG_DIR when that is set (tests
// point it at a folder of their own before a session starts). A program that links it has the
// backends' reader threads cancelled at cancellation points only (sane_session.cpp says why).
#include <string>
#include <vector>

namespace scanner {

struct DeviceInfo {
    std::string name;   // what opens the device
    std::string vendor;
    std::string model;
    std::string type;
};

class SaneSession {
public:
    SaneSession();
    ~SaneSession();
    SaneSession(const SaneSession&) = delete;
    SaneSession& operator=(const SaneSession&) = delete;

    // False when the interface could not be started: no device can be listed or opened.
    bool ready() const { return ready_; }
    // The devices the interface finds now, local and on the network, copied out of its list.
    std::vector<DeviceInfo> devices() const;

private:
    bool ready_ = false;
};

} // namespace scanner
