#pragma once
// Window handles and messages: a handle names a receiver (a window of ours), and a message sent
// to it is delivered on the user-interface thread. The graphics library reports its progress
// this way (WM_USER with the percentage in wParam).
#include <cstdint>
#include <functional>

#include "platform/gdi/gdi_types.h"

namespace msg {

using Receiver = std::function<void(gdi::UINT message, std::uintptr_t wParam, std::intptr_t lParam)>;

// A new handle for the receiver; handles are never 0 and never reused within a run.
gdi::HWND RegisterWindow(Receiver receiver);
void UnregisterWindow(gdi::HWND window);
// Delivers at once when called on the user-interface thread, otherwise queues it there. False
// when the handle names no window.
bool SendMessage(gdi::HWND window, gdi::UINT message, std::uintptr_t wParam, std::intptr_t lParam);
// Queues the message for the user-interface thread's event loop.
bool PostMessage(gdi::HWND window, gdi::UINT message, std::uintptr_t wParam, std::intptr_t lParam);

} // namespace msg
