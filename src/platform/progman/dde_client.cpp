/*
 * Looks up its server by service name in the dde_server table. The constructor tries once, has
 * startDdeServer start the service if nothing answers, and tries again; if still unconnected it
 * clears the name, after which OpenLink finds nothing.
 */
#include "platform/progman/dde_client.h"

#include "platform/progman/dde_server.h"

namespace progman {

DdeClientConv::DdeClientConv(const QString& service, const QString& topic) : service_(service), topic_(topic)
{
    if (!OpenLink() && startDdeServer(service_))
        OpenLink();
    if (!Connected())
        service_.clear();
}

bool DdeClientConv::OpenLink()
{
    if (!server_ && !service_.isEmpty())
        server_ = findDdeServer(service_);
    return server_ != nullptr;
}

bool DdeClientConv::ExecuteMacro(const QString& command)
{
    return server_ && server_->execute(topic_, command);
}

void DdeClientConv::CloseLink()
{
    server_ = nullptr;
}

} // namespace progman
