#include "app/graphicalsession.h"

#include <QtGlobal>
#include <cstdlib>
#include <cstring>

//: Printed on a terminal without a display; "altiquest", DISPLAY, WAYLAND_DISPLAY and --help
//: stay as they are.
const char* const NoGraphicalSessionMessage = QT_TRANSLATE_NOOP(
    "CommandLine",
    "altiquest: the quiz window needs a graphical session (no DISPLAY or WAYLAND_DISPLAY is "
    "set); see altiquest --help for what runs on a terminal\n");

namespace {

bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

}  // namespace

bool HasGraphicalSession(int argc, char* argv[]) {
    if (IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") || IsSet("QT_QPA_PLATFORM")) {
        return true;
    }
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) {
            return true;
        }
    }
    return false;
}
