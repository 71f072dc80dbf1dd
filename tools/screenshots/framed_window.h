#pragma once
// A top-level window as the user sees it: with the frame and title bar that the window manager
// draws around it, which only the X server knows of.
#include <QImage>

class QWidget;

// Waits until the window is shown and painted and the window manager has put its frame round it
// and drawn it (a few seconds at most), then grabs the frame and what it holds from the screen.
// A null picture when the window got no frame in that time.
QImage GrabFramedWindow(QWidget& window);
