#include "installer/windows/application_end.h"

#include <QCoreApplication>

namespace quillset {

namespace {

bool terminated = false;

} // namespace

void TerminateApplication()
{
    terminated = true;
    QCoreApplication::exit(0);
}

bool ApplicationTerminated()
{
    return terminated;
}

void ClearTerminateRequest()
{
    terminated = false;
}

} // namespace quillset
