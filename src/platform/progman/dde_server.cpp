#include "platform/progman/dde_server.h"

#include <QHash>

#include "platform/progman/menu_service.h"

namespace progman {

namespace {

QHash<QString, DdeServer*>& Servers()
{
    static QHash<QString, DdeServer*> servers;
    return servers;
}

} // namespace

void RegisterDdeServer(const QString& service, DdeServer* server)
{
    if (server)
        Servers().insert(service.toLower(), server);
    else
        Servers().remove(service.toLower());
}

DdeServer* FindDdeServer(const QString& service)
{
    return Servers().value(service.toLower(), nullptr);
}

bool StartDdeServer(const QString& service)
{
    if (service.compare(QLatin1String("ProgMan"), Qt::CaseInsensitive) != 0)
        return false;
    static MenuService menuService;
    RegisterDdeServer(service, &menuService);
    return true;
}

} // namespace progman
