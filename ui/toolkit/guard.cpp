#include "ui/toolkit/guard.h"

#include <QCoreApplication>
#include <filesystem>
#include <system_error>

#include "mountaindata/errors.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/errorwording.h"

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
    const QString path = QString::fromStdString(FullPath(fileName));
    if (line <= 0) {
        //: Below the error, where it is: %1 the data file's full path.
        return "\n\n" +
               QCoreApplication::translate("ErrorReport", "File: %1").arg(path).toStdString();
    }
    //: Below the error, where it is: %1 the data file's full path, %2 the line.
    return "\n\n" + QCoreApplication::translate("ErrorReport", "File: %1, line %2")
                        .arg(path, QString::number(line))
                        .toStdString();
}

}  // namespace

std::string ErrorText(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const EInOutError& e) {
        return ErrorMessage(e) + Where(e.FileName(), 0);
    } catch (const EConvertError& e) {
        return ErrorMessage(e) + Where(e.FileName(), e.Line());
    } catch (const std::exception& e) {
        return ErrorMessage(e);
    } catch (...) {
        return QCoreApplication::translate("ErrorReport", "Unknown error").toStdString();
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
