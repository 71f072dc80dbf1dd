/*
 * A single timer, shared by both functions, marks the last pass: a pass is due before the first
 * one and then whenever 4 milliseconds have gone by since the last one.
 */
#include "installer/windows/pending_messages.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace quillset {

namespace {

constexpr qint64 kPassInterval = 4; // milliseconds

QElapsedTimer& sinceLastPass()
{
    static QElapsedTimer timer;
    return timer;
}

} // namespace

bool pendingMessagesDue()
{
    return !sinceLastPass().isValid() || sinceLastPass().elapsed() >= kPassInterval;
}

void handlePendingMessages()
{
    sinceLastPass().start();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace quillset
