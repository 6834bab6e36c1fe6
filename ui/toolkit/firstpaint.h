#pragma once

#include <functional>

class QWidget;

// Runs the work at the turn of the event loop after the window was first exposed, and so
// painted: what the first sight of the window does not need waits until it is there. A window
// that is not shown by the first turn of the event loop (one made for a test) runs it at that
// turn. The work is dropped when the window goes first.
void AfterFirstPaint(QWidget& window, std::function<void()> work);
