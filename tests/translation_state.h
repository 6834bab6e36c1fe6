#pragma once

// Which shipped languages the language tests can walk: a language whose translation holds no
// finished text yet is skipped, until the translations are written.
#include <gtest/gtest.h>
#include <QString>
#include <QTranslator>
#include <string>
#include <vector>

#include "i18n/translations.h"

// False while the translations are being written: a shipped language without any finished
// text is skipped ("no translation yet"). The translators turn it on; from then on such a
// language fails.
constexpr bool kRequireFinishedTranslations = false;

// English is the sources' language; another has a finished translation when its built-in file
// holds at least one finished text.
inline bool HasFinishedTranslation(const std::string& language) {
    QTranslator translation;
    return language == "en" || (translation.load(QStringLiteral(":/i18n/altiquest_") +
                                                 QString::fromStdString(language)) &&
                                !translation.isEmpty());
}

inline std::vector<std::string> ShippedLanguageCodes() {
    std::vector<std::string> languages;
    for (const QString& language : ShippedLanguages()) {
        languages.push_back(language.toStdString());
    }
    return languages;
}

// In a test or its SetUp: fails or skips it for a language without a finished translation.
#define SKIP_OR_FAIL_WITHOUT_TRANSLATION(language)                                           \
    if (!HasFinishedTranslation(language)) {                                                 \
        if (kRequireFinishedTranslations) {                                                  \
            FAIL() << "i18n/altiquest_" << (language) << ".ts has no finished translation: " \
                   << "translate it in Qt Linguist and mark its texts finished";             \
        }                                                                                    \
        GTEST_SKIP() << "no translation yet";                                                \
    }
