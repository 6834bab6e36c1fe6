#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

// The program's own translations are built into it (":/i18n/altiquest_xx.qm"); Qt's own, for
// the texts of its standard buttons and dialogs, come from Qt's translations folder
// (qtbase_xx.qm). English is the language of the sources: its file holds only the plural forms.

// The languages the program ships, as codes, English among them: "de", "en", "es", ...
QStringList ShippedLanguages();

// The language to use: the chosen one when the program ships it, else the first of the
// system's user-interface languages (QLocale::uiLanguages: "de-CH", "pt_BR", "C", ...) that it
// ships, where "C" and "POSIX" stand for English; English when none is.
QString ChooseLanguage(const QString& chosen, const QStringList& uiLanguages);

// Installs on the application Qt's translation and the program's for the chosen language
// (empty: the system's, as QLocale::system() gives them from LANGUAGE, LC_ALL, LC_MESSAGES and
// LANG), in place of any this installed before, and gives the language in use. A missing Qt
// translation leaves Qt's texts in English.
QString InstallTranslations(QCoreApplication& application, const QString& chosen = QString());

// The language the last InstallTranslations installed ("de", "en", ...): the help file, the
// country names and the dates follow it. English before any.
QString LanguageInUse();
