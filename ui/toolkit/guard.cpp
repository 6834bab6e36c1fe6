#include "ui/toolkit/guard.h"

#include <QCoreApplication>
#include <filesystem>
#include <system_error>

#include "mountaindata/errors.h"
#include "ui/toolkit/dialogs.h"

namespace {

bool ended = false;

std::string FullPath(const std::string& fileName) {
    std::error_code ec;
    const std::filesystem::path path = std::filesystem::absolute(fileName, ec);
    return ec ? fileName : path.lexically_normal().string();
}

std::string Where(const std::string& fileName, int line) {
    if (fileName.empty()) {
        return "";
    }
    return "\n\nFile: " + FullPath(fileName) + (line > 0 ? ", line " + std::to_string(line) : "");
}

}  // namespace

std::string ErrorText(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const EInOutError& e) {
        return e.what() + Where(e.FileName(), 0);
    } catch (const EConvertError& e) {
        return e.what() + Where(e.FileName(), e.Line());
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "Unknown error";
    }
}

void ReportError(std::exception_ptr error) {
    if (!Dialogs().ErrorBox(ErrorText(error))) {
        ended = true;
        QCoreApplication::exit(1);
    }
}

void Guarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (...) {
        ReportError(std::current_exception());
    }
}

bool ProgramEnded() {
    return ended;
}
