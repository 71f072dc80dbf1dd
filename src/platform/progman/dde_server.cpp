/*
 * Keeps one process-wide table from lowercased service name to server pointer, which registering,
 * finding and starting all go through, so "PROGMAN" and "progman" reach the same server.
 */
#include "platform/progman/dde_server.h"

#include <QHash>

#include "platform/progman/menu_service.h"

namespace progman {

namespace {

QHash<QString, DdeServer*>& servers()
{
    // A function-local static is made on first use, so the table exists whenever a server first
    // registers.
    static QHash<QString, DdeServer*> byName;
    return byName;
}

} // namespace

void registerDdeServer(const QString& service, DdeServer* server)
{
    if (server)
        servers().insert(service.toLower(), server);
    else
        servers().remove(service.toLower());
}

DdeServer* findDdeServer(const QString& service)
{
    return servers().value(service.toLower(), nullptr);
}

bool startDdeServer(const QString& service)
{
    if (service.compare(QLatin1String("ProgMan"), Qt::CaseInsensitive) != 0)
        return false;
    // The menu service is made on the first start and lives until the program ends; each start
    // registers it again.
    static MenuService menuService;
    registerDdeServer(service, &menuService);
    return true;
}

} // namespace progman
