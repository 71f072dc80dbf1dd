#include "installer/windows/pending_messages.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace quillset {

namespace {

// The copy asks after every 2048-byte block, hundreds of thousands of times for a large file;
// one pass through the event loop every few milliseconds repaints as often as the eye can tell.
constexpr qint64 kPassInterval = 4;

} // namespace

void HandlePendingMessages()
{
    static QElapsedTimer sinceLastPass;
    if (sinceLastPass.isValid() && sinceLastPass.elapsed() < kPassInterval)
        return;
    sinceLastPass.start();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace quillset
