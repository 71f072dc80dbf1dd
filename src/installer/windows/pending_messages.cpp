#include "installer/windows/pending_messages.h"

#include <QCoreApplication>

namespace quillset {

void HandlePendingMessages()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace quillset
