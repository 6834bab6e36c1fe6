#include "i18n/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>

namespace {

const QString English = QStringLiteral("en");
const QString ProgramFolder = QStringLiteral(":/i18n");

QString languageInUse = English;

// "de" of "de-CH" or "de_CH.UTF-8"; English for "C" and "POSIX".
QString LanguagePart(const QString& name) {
    const QString part = name.section(QRegularExpression(QStringLiteral("[-_.@]")), 0, 0);
    if (part == QLatin1String("C") || part == QLatin1String("POSIX")) {
        return English;
    }
    return part.toLower();
}

// Replaces the translator of this name that an earlier call installed; one that does not load
// is not installed.
void Install(QCoreApplication& application, const QString& name, const QString& file,
             const QString& folder) {
    delete application.findChild<QTranslator*>(name, Qt::FindDirectChildrenOnly);
    auto* translator = new QTranslator(&application);
    translator->setObjectName(name);
    if (translator->load(file, folder)) {
        QCoreApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}

}  // namespace

QStringList ShippedLanguages() {
    QStringList languages;
    const QRegularExpression pattern(QStringLiteral("^altiquest_(\\w+)\\.qm$"));
    for (const QString& file : QDir(ProgramFolder).entryList(QDir::Files, QDir::Name)) {
        const QRegularExpressionMatch match = pattern.match(file);
        if (match.hasMatch()) {
            languages << match.captured(1);
        }
    }
    return languages;
}

QString ChooseLanguage(const QString& chosen, const QStringList& uiLanguages) {
    const QStringList shipped = ShippedLanguages();
    if (shipped.contains(chosen)) {
        return chosen;
    }
    for (const QString& name : uiLanguages) {
        const QString language = LanguagePart(name);
        if (shipped.contains(language) || language == English) {
            return language;
        }
    }
    return English;
}

QString InstallTranslations(QCoreApplication& application, const QString& chosen) {
    const QString language = ChooseLanguage(chosen, QLocale::system().uiLanguages());
    Install(application, QStringLiteral("altiquest_qt_translator"),
            QStringLiteral("qtbase_") + language,
            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    Install(application, QStringLiteral("altiquest_translator"),
            QStringLiteral("altiquest_") + language, ProgramFolder);
    languageInUse = language;
    return language;
}

QString LanguageInUse() {
    return languageInUse;
}
