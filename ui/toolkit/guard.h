#pragma once

#include <exception>
#include <functional>
#include <string>

// Runs one event handler so that no error crosses Qt's event loop: an error skips the rest of
// the handler and is reported in a box that offers to go on or to end the program.
// Every entry point from Qt (menu, button, window creation) goes through here; programmatic
// clicks inside a handler do not, so an error ends the outermost handler as a whole.
void Guarded(const std::function<void()>& handler);

// Reports a caught error exactly as Guarded does, for a handler that goes on after it.
void ReportError(std::exception_ptr error);

// The text of the report in the language in use: the error's message (ErrorMessage), then for
// a data file its full path and, for a number that does not convert, the line.
std::string ErrorText(std::exception_ptr error);

// True once the user chose to end the program in an error report.
bool ProgramEnded();
