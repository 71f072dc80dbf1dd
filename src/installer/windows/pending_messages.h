#pragma once
namespace quillset {

// Whether a pass through the event loop is due: none has run for a few milliseconds. The copy
// asks after every 2048-byte block, hundreds of thousands of times for a large file; a pass
// every few milliseconds repaints as often as the eye can tell.
bool pendingMessagesDue();

// Lets the visible status window repaint and take what the window system sent it, while user
// input, for any window, waits in the queue for the message loop. The installer's other
// windows are hidden then, so nothing of theirs can run.
void handlePendingMessages();

} // namespace quillset
