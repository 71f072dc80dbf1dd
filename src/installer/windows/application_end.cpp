/*
 * Sets a flag shared with the other two functions and ends the running event loop with exit code
 * 0; the flag stays set until cleared.
 */
#include "installer/windows/application_end.h"

#include <QCoreApplication>

namespace quillset {

namespace {

bool terminated = false;

} // namespace

void terminateApplication()
{
    terminated = true;
    QCoreApplication::exit(0);
}

bool applicationTerminated()
{
    return terminated;
}

void clearTerminateRequest()
{
    terminated = false;
}

} // namespace quillset
