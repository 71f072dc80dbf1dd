#pragma once
// "Ask the application to end": the event loop ends when it runs, and a request made before it
// starts keeps it from starting.
namespace quillset {

void terminateApplication();
bool applicationTerminated();
// For a new set of windows in the same process (tests).
void clearTerminateRequest();

} // namespace quillset
