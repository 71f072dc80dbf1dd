#pragma once
namespace quillset {

// Lets the visible status window repaint and take what the window system sent it, while user
// input, for any window, waits in the queue for the message loop. The installer's other
// windows are hidden then, so nothing of theirs can run. Calls that follow the last pass
// within a few milliseconds return at once.
void HandlePendingMessages();

} // namespace quillset
