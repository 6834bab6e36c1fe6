#pragma once

#include <functional>

// Runs one event handler so that no error crosses Qt's event loop: an error skips the rest of
// the handler and is reported in a box that offers to go on or to end the program.
// Every entry point from Qt (menu, button, window creation) goes through here; programmatic
// clicks inside a handler do not, so an error ends the outermost handler as a whole.
void Guarded(const std::function<void()>& handler);

// True once the user chose to end the program in an error report.
bool ProgramEnded();
