#pragma once
namespace quillset {

// Lets the visible status window repaint and take what the window system sent it, while user
// input, for any window, waits in the queue for the message loop. The installer's other
// windows are hidden then, so nothing of theirs can run.
void HandlePendingMessages();

} // namespace quillset
