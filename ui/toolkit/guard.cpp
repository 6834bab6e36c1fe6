#include "ui/toolkit/guard.h"

#include <QCoreApplication>
#include <exception>
#include <string>

#include "mountaindata/errors.h"
#include "ui/toolkit/dialogs.h"

namespace {

bool ended = false;

void Report(const std::string& text) {
    if (!Dialogs().ErrorBox(text)) {
        ended = true;
        QCoreApplication::exit(1);
    }
}

}  // namespace

void Guarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const EInOutError& error) {
        Report(std::string(error.what()) + "\n\nFile: " + error.FileName());
    } catch (const std::exception& error) {
        Report(error.what());
    } catch (...) {
        Report("Unknown error");
    }
}

bool ProgramEnded() {
    return ended;
}
