#include "platform/scanner/program_session.h"

#include <memory>

namespace scanner {

namespace {

// Ended at the latest when the program's statics are destroyed.
std::unique_ptr<SaneSession>& live()
{
    static std::unique_ptr<SaneSession> session;
    return session;
}

} // namespace

SaneSession& programSession()
{
    // An interface that would not start may start at the next command (a backend installed since).
    if (!live() || !live()->ready()) {
        live().reset();
        live() = std::make_unique<SaneSession>();
    }
    return *live();
}

void endProgramSession()
{
    live().reset();
}

} // namespace scanner
