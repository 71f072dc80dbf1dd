/*
 * Sends user notices to a replaceable process-wide sink, or writes them to standard error as UTF-8
 * when no sink is set.
 */
#include "platform/messages/user_notice.h"

#include <cstdio>
#include <utility>

namespace msg {

namespace {

NoticeSink& sink()
{
    static NoticeSink s;
    return s;
}

} // namespace

void notifyUser(const QString& text)
{
    if (sink()) {
        sink()(text);
        return;
    }
    std::fprintf(stderr, "%s\n", text.toUtf8().constData());
}

void setNoticeSink(NoticeSink s)
{
    sink() = std::move(s);
}

} // namespace msg
