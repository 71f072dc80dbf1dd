#pragma once
// The servers a DDE client can talk to, by service name. The "ProgMan" service is our menu
// service; it is started on the first request when nobody has registered that name.
#include <QString>

namespace progman {

class DdeServer {
public:
    virtual ~DdeServer() = default;
    // Carries out a command text; false when the server refuses it.
    virtual bool execute(const QString& topic, const QString& command) = 0;
};

// Registers `server` under `service` (not owned; nullptr removes the name). Names compare
// without regard to case, as DDE service names do.
void registerDdeServer(const QString& service, DdeServer* server);
DdeServer* findDdeServer(const QString& service);
// Starts the program behind a service name once; true when it now answers.
bool startDdeServer(const QString& service);

} // namespace progman
