#pragma once

// True when the window can open: a display (X11 or Wayland) is set, or a Qt platform is chosen
// through QT_QPA_PLATFORM or -platform. Without one Qt would abort.
bool HasGraphicalSession(int argc, char* argv[]);

// The one line printed instead of Qt's abort, in English (translated in context "CommandLine").
extern const char* const NoGraphicalSessionMessage;
