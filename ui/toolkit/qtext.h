#pragma once

#include <QLocale>
#include <QString>
#include <string>

// The quiz logic keeps UTF-8 std::string; widgets want QString. Convert only at the widgets.
inline QString QStr(const std::string& text) {
    return QString::fromStdString(text);
}
inline std::string StdStr(const QString& text) {
    return text.toStdString();
}

// A count within a text, as the regional settings write numbers but never grouped: the texts
// give counts as they are ("Evaluation (1000/1000):").
inline QString CountText(long long count) {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(count);
}

// A text of several lines with its line ends as the message boxes have always had them ("\r\n");
// the translations write plain line breaks.
inline std::string WindowsLines(QString text) {
    return StdStr(text.replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
}
