#pragma once
// The program's one session of the scanner interface: started by the first scanner command and
// ended once when the program ends, so that the backends are loaded and unloaded once a run and
// not around every command. Its configuration is read when it starts: whoever changes that (the
// tests, the screenshot tool) ends the session, and the next command starts one that reads it.
// Used on the user-interface thread only.
#include "platform/scanner/sane_session.h"

namespace scanner {

// The live session; started now when there is none, or when the last start failed.
SaneSession& programSession();
// Ends the session, when there is one. No device of it may be open.
void endProgramSession();

} // namespace scanner
