#include "installer/windows/pending_messages.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace quillset {

namespace {

constexpr qint64 kPassInterval = 4; // milliseconds

QElapsedTimer& SinceLastPass()
{
    static QElapsedTimer timer;
    return timer;
}

} // namespace

bool PendingMessagesDue()
{
    return !SinceLastPass().isValid() || SinceLastPass().elapsed() >= kPassInterval;
}

void HandlePendingMessages()
{
    SinceLastPass().start();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace quillset
