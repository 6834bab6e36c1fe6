// The program speaks the learner's language: the language chosen from the environment as Qt
// reads it (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) or from the user's choice, Qt's own texts and
// the program's translations loaded for it.
#include "i18n/translations.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QProcess>
#include <QTranslator>

#include <string>
#include <vector>

namespace {

TEST(Translations, EveryShippedLanguageIsBuiltIn) {
    EXPECT_EQ(ShippedLanguages(), (QStringList{"de", "en", "es", "fr", "it"}));
    for (const QString& language : ShippedLanguages()) {
        SCOPED_TRACE(language.toStdString());
        QTranslator translator;
        ASSERT_TRUE(translator.load(QStringLiteral(":/i18n/altiquest_") + language));
        EXPECT_EQ(translator.language().section(QLatin1Char('_'), 0, 0), language);
    }
}

TEST(Translations, LanguageIsTheChosenOneOrTheSystemsFirstShipped) {
    const struct {
        const char* chosen;
        QStringList uiLanguages;
        const char* language;
    } cases[] = {
        {"", {"de-DE", "de"}, "de"},
        {"", {"fr_CH"}, "fr"},
        {"", {"pt-BR", "pt", "it-IT", "it"}, "it"},
        {"", {"pt", "en-GB", "de"}, "en"},  // English is shipped too: the sources' texts
        {"", {"C"}, "en"},
        {"", {"POSIX"}, "en"},
        {"", {"C", "de"}, "en"},
        {"", {"C.UTF-8"}, "en"},
        {"", {"pt", "nl"}, "en"},
        {"", {}, "en"},
        {"", {"ES-es"}, "es"},
        {"fr", {"de-DE", "de"}, "fr"},  // the user's choice wins
        {"en", {"de"}, "en"},
        {"pt", {"it"}, "it"},  // a choice the program does not ship is none
        {"C", {"it"}, "it"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.chosen) + " / " + c.uiLanguages.join(' ').toStdString());
        EXPECT_EQ(ChooseLanguage(QString::fromLatin1(c.chosen), c.uiLanguages), c.language);
    }
}

struct TStart {
    QString Language;
    QString Cancel;
    QStringList Loaded;  // the languages of the translators installed
};

// The language probe started as the program is, with only the given locale variables set.
TStart StartUnder(const std::vector<std::pair<const char*, const char*>>& variables,
                  const QString& chosen = QString()) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        environment.remove(QString::fromLatin1(name));
    }
    for (const auto& [name, value] : variables) {
        environment.insert(QString::fromLatin1(name), QString::fromLatin1(value));
    }
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess probe;
    probe.setProcessEnvironment(environment);
    probe.start(QStringLiteral(ALTIQUEST_LANGUAGE_PROBE),
                chosen.isEmpty() ? QStringList() : QStringList{chosen});
    if (!probe.waitForFinished(30000) || probe.exitCode() != 0) {
        ADD_FAILURE() << "the probe failed: " << probe.readAllStandardError().toStdString();
        return {};
    }
    const QStringList lines = QString::fromUtf8(probe.readAllStandardOutput()).split('\n');
    if (lines.size() < 3) {
        ADD_FAILURE() << "the probe said: " << lines.join('\n').toStdString();
        return {};
    }
    return {lines[0], lines[1], lines[2].split(' ', Qt::SkipEmptyParts)};
}

TEST(Translations, FollowTheEnvironmentAndTheUsersChoice) {
    const struct {
        std::vector<std::pair<const char*, const char*>> variables;
        const char* chosen;
        const char* language;
        const char* cancel;  // Qt's own text of a standard button
    } cases[] = {
        {{{"LANGUAGE", "de"}}, "", "de", "Abbrechen"},
        {{{"LC_ALL", "fr_FR.UTF-8"}}, "", "fr", "Annuler"},
        {{{"LANG", "es_ES.UTF-8"}}, "", "es", "Cancelar"},
        {{{"LC_MESSAGES", "it_IT.UTF-8"}}, "", "it", "Annulla"},
        {{{"LC_ALL", "de_DE.UTF-8"}, {"LANG", "fr_FR.UTF-8"}}, "", "de", "Abbrechen"},
        {{{"LANGUAGE", "pt:it"}, {"LANG", "pt_PT.UTF-8"}}, "", "it", "Annulla"},
        {{{"LANG", "C"}}, "", "en", "Cancel"},
        {{{"LANG", "POSIX"}}, "", "en", "Cancel"},
        {{{"LC_ALL", "C.UTF-8"}}, "", "en", "Cancel"},
        {{}, "", "en", "Cancel"},
        {{{"LANG", "en_GB.UTF-8"}}, "", "en", "Cancel"},
        {{{"LANG", "de_DE.UTF-8"}}, "fr", "fr", "Annuler"},
        {{{"LANG", "de_DE.UTF-8"}}, "en", "en", "Cancel"},
        {{{"LANG", "C"}}, "es", "es", "Cancelar"},
    };
    for (const auto& c : cases) {
        std::string what = c.chosen;
        for (const auto& [name, value] : c.variables) {
            what += std::string(" ") + name + "=" + value;
        }
        SCOPED_TRACE(what);
        const TStart start = StartUnder(c.variables, QString::fromLatin1(c.chosen));
        EXPECT_EQ(start.Language, c.language);
        EXPECT_EQ(start.Cancel, c.cancel);
        // The program's own translation is installed beside Qt's.
        EXPECT_TRUE(start.Loaded.contains(QString::fromLatin1(c.language))) << what;
    }
}

}  // namespace
