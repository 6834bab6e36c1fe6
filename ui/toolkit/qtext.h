#pragma once

#include <QString>
#include <string>

// The quiz logic keeps UTF-8 std::string; widgets want QString. Convert only at the widgets.
inline QString QStr(const std::string& text) {
    return QString::fromStdString(text);
}
inline std::string StdStr(const QString& text) {
    return text.toStdString();
}
