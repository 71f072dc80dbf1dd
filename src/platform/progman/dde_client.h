#pragma once
// A DDE client conversation: it connects to its service when made (starting the service once
// if nobody answers), and an unanswered service is forgotten, so that later opens do nothing
// and every command fails.
#include <QString>

namespace progman {

class DdeServer;

class DdeClientConv {
public:
    DdeClientConv(const QString& service, const QString& topic);

    QString DdeService() const { return service_; }
    QString DdeTopic() const { return topic_; }
    bool Connected() const { return server_ != nullptr; }

    // Connects unless connected already; false when the service does not answer.
    bool OpenLink();
    // Hands the command to the server and tells whether it was carried out: false when the server
    // refused it or nothing is connected.
    bool ExecuteMacro(const QString& command);
    void CloseLink();

private:
    QString service_;
    QString topic_;
    DdeServer* server_ = nullptr;
};

} // namespace progman
