// The quiz window in another language: every text it shows goes through the translations, the
// phase is read back in the language shown, the countries are named as the language names them
// and judged by what they stand for, and what the store keeps is the same in every language.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QCheckBox>
#include <QCollator>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "i18n/countrynames.h"
#include "mountaindata/countrycodes.h"
#include "mountaindata/datafolder.h"
#include "mountaindata/errors.h"
#include "progress/progressstore.h"
#include "quiz/accents.h"
#include "quiz/countries.h"
#include "quiz/random.h"
#include "spoken_language.h"
#include "store_helpers.h"
#include "ui/main/progresslink.h"
#include "ui/main/windowdata.h"
#include "ui/map/mapview.h"
#include "ui/toolkit/guard.h"
#include "window_fixture.h"

namespace {

bool Marked(const std::string& text) {
    return QString::fromStdString(text).contains(MarkingTranslator::Mark);
}

// A text the window shows, and where.
struct TShown {
    std::string where;
    QString text;
};

// Every text the window shows or tells a screen reader: titles, captions, labels, names,
// tooltips, list items and grid cells, and its menus. The map panel's own widget is left out
// (its texts are the map's), as are the range names of the data.
std::vector<TShown> ShownTexts(QWidget& window, const QWidget* map) {
    std::vector<TShown> shown;
    auto add = [&shown](const QObject& where, const char* what, const QString& text) {
        if (!text.trimmed().isEmpty()) {
            shown.push_back({where.objectName().toStdString() + " " + what, text});
        }
    };
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    for (QWidget* widget : widgets) {
        if (map && (widget == map || map->isAncestorOf(widget))) {
            continue;
        }
        if (widget->isWindow()) {
            add(*widget, "title", widget->windowTitle());
        }
        add(*widget, "accessible name", widget->accessibleName());
        add(*widget, "tooltip", widget->toolTip());
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            add(*label, "text", label->text());
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            add(*button, "text", button->text());
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            add(*edit, "text", edit->text());
        } else if (auto* combo = qobject_cast<QComboBox*>(widget);
                   combo && combo->objectName() != QLatin1String("cobRegion")) {
            for (int i = 0; i < combo->count(); ++i) {
                add(*combo, "item", combo->itemText(i));
            }
        } else if (auto* grid = qobject_cast<QTableWidget*>(widget)) {
            for (int row = 0; row < grid->rowCount(); ++row) {
                for (int column = 0; column < grid->columnCount(); ++column) {
                    if (const QTableWidgetItem* item = grid->item(row, column)) {
                        add(*grid, "cell", item->text());
                    }
                }
            }
        } else if (auto* menu = qobject_cast<QMenu*>(widget)) {
            add(*menu, "title", menu->title());
            for (const QAction* action : menu->actions()) {
                add(*action, "item", action->text());
            }
        }
    }
    return shown;
}

class LanguageWindowTest : public MainWindowTest {
protected:
    // The texts of the window and its menus, and of the help window, that show no mark; the
    // languages' own names stand as each language writes itself.
    std::vector<std::string> UnmarkedTexts() const {
        const std::set<QString> ownNames = {"&Deutsch", "&English", "Es&pañol", "&Français",
                                            "&Italiano"};
        std::vector<std::string> unmarked;
        std::vector<TShown> shown = ShownTexts(*window, window->pbMap);
        for (TShown& text : ShownTexts(*help, nullptr)) {
            if (text.where.rfind("Memo1 ", 0) != 0) {  // the help text itself: help_de.txt
                shown.push_back(std::move(text));
            }
        }
        for (const TShown& text : shown) {
            if (!text.text.contains(MarkingTranslator::Mark) && !ownNames.count(text.text)) {
                unmarked.push_back(text.where + ": " + text.text.toStdString());
            }
        }
        return unmarked;
    }
    // Every message box shown so far, each part of it that is not marked.
    std::vector<std::string> UnmarkedMessages() const {
        std::vector<std::string> unmarked;
        for (const FakeDialogs::Shown& shown : dialogs->messages) {
            for (const std::string* part :
                 {&shown.caption, &shown.text, &shown.informative, &shown.detailed}) {
                if (!part->empty() && !Marked(*part)) {
                    unmarked.push_back(*part);
                }
            }
        }
        for (const std::string& prompt : dialogs->prompts) {
            if (!Marked(prompt.substr(0, prompt.rfind('|')))) {
                unmarked.push_back(prompt);
            }
        }
        return unmarked;
    }
    void AnswerFalsely() {
        QComboBox& combo = *window->cobElevation;
        const int right = combo.findText(QString::fromStdString(Probe::Answer(*window)));
        ASSERT_GE(right, 0) << Probe::Answer(*window);
        combo.setCurrentIndex((right + 1) % combo.count());
        Press();
    }
};

TEST_F(LanguageWindowTest, EveryTextOfTheWindowItsMenusAndTheHelpIsTranslated) {
    const SpokenLanguage german(QStringLiteral("de"), true);
    CreateWindowsOver(SmallWorld());
    EXPECT_EQ(UnmarkedTexts(), std::vector<std::string>{});
    // The controls each kind shows, the countries' boxes captioned for their first question.
    for (TMenuItem* kind : {window->mQuizCountries, window->mQuizRegion, window->mQuizContinent,
                            window->mQuizLocation}) {
        Choose(kind);
        EXPECT_EQ(UnmarkedTexts(), std::vector<std::string>{}) << kind->objectName().toStdString();
    }
    Choose(window->mOptionsRegionManual);
    Choose(window->mQuizRegion);
    EXPECT_EQ(UnmarkedTexts(), std::vector<std::string>{});
}

// Each message box and prompt the window shows, through what the user does.
TEST_F(LanguageWindowTest, EveryMessageBoxIsTranslated) {
    const SpokenLanguage german(QStringLiteral("de"), true);
    TDataSet data = SmallWorld();
    data.regions["sa"].clear();  // a range quiz over South America is refused
    CreateWindowsOver(data);
    const struct {
        const char* what;
        std::function<void()> act;
    } cases[] = {
        {"Cancel between series", [this] { window->btCancel->click(); }},
        {"a list without mountains",
         [this] {
             Choose(window->mOptionsListSA);
             Press();
         }},
        {"the range list that cannot be read",
         [this] {
             Choose(window->mQuizRegion);
             Choose(window->mQuizElevation);
         }},
        {"more questions than the list has",
         [this] {
             Choose(window->moptionsListEU);
             SetQuestions("30");
             Press();
             window->btCancel->click();
         }},
        {"the number of questions", [this] { SetQuestions("12"); }},
        {"About", [this] { Choose(window->mHelpAbout); }},
        {"a language chosen",
         [this] { Choose(window->findChild<TMenuItem*>(QStringLiteral("mOptionsLanguageFr"))); }},
        {"the end of a series with its review",
         [this] {
             Choose(window->moptionsListEU);
             SetQuestions("12");
             for (int q = 0; q < 12; ++q) {
                 Press();
                 AnswerFalsely();
             }
         }},
    };
    for (const auto& c : cases) {
        dialogs->messages.clear();
        dialogs->prompts.clear();
        c.act();
        EXPECT_FALSE(dialogs->messages.empty() && dialogs->prompts.empty()) << c.what;
        EXPECT_EQ(UnmarkedMessages(), std::vector<std::string>{}) << c.what;
    }
}

// The error box of a data file that cannot be read, and the store's reports.
TEST_F(LanguageWindowTest, ErrorsAndStoreReportsAreTranslated) {
    const SpokenLanguage german(QStringLiteral("de"), true);
    TDataSet data = SmallWorld();
    data.limits[1] = "0, 6000, 6200, six, 6600, 6800, 7000, 7500, 8000, 8500";
    folder = std::make_unique<TempFolder>();
    fixture::WriteDataFolder(*folder, data);
    inside = std::make_unique<CurrentFolder>(folder->Path());
    CreateWindows();
    ASSERT_EQ(dialogs->errors.size(), 1u);
    EXPECT_TRUE(Marked(dialogs->errors[0])) << dialogs->errors[0];
    EXPECT_NE(dialogs->errors[0].find("[de]File: "), std::string::npos) << dialogs->errors[0];
    EXPECT_EQ(ErrorText(std::make_exception_ptr(std::runtime_error("?"))), "?")
        << "an error of no data file keeps its own words";
    EXPECT_TRUE(Marked(ErrorText(std::make_exception_ptr(42))));

    for (const TStoreEvent event : {TStoreEvent::Damaged, TStoreEvent::NewerVersion,
                                    TStoreEvent::WriteFailed, TStoreEvent::Replaced}) {
        const std::optional<QString> message =
            StoreMessage({event, "/p", "/q", TStoreProblem::Sql, "detail"});
        ASSERT_TRUE(message);
        EXPECT_TRUE(message->startsWith(MarkingTranslator::Mark)) << message->toStdString();
    }
    for (const TStoreProblem problem :
         {TStoreProblem::Sql, TStoreProblem::Locked, TStoreProblem::NoFolder,
          TStoreProblem::NotWritable, TStoreProblem::Damaged, TStoreProblem::NotMovable}) {
        const std::optional<QString> message =
            StoreMessage({TStoreEvent::Unavailable, "/p", "", problem, "detail"});
        ASSERT_TRUE(message);
        EXPECT_TRUE(message->startsWith(MarkingTranslator::Mark)) << message->toStdString();
    }
}

// The main button's caption is the phase; translated, it is still read back as the phase, and
// the verdicts, the facts and the evaluation label speak the language.
TEST_F(LanguageWindowTest, PhaseVerdictsAndFactsAreTranslatedAndTheCycleRuns) {
    const SpokenLanguage german(QStringLiteral("de"), true);
    CreateWindowsOver(SmallWorld());
    Choose(window->moptionsListEU);
    SetQuestions("12");
    EXPECT_EQ(window->btQuestion->text(), "[de]Start");
    EXPECT_EQ(PhaseOf(*window->btQuestion), TPhase::Start);
    Press();
    EXPECT_EQ(window->btQuestion->text(), "[de]Answer");
    EXPECT_EQ(PhaseOf(*window->btQuestion), TPhase::Answer);
    EXPECT_EQ(window->laEval->text(), "[de]Evaluation (1/12):");
    AnswerFalsely();
    EXPECT_EQ(window->btQuestion->text(), "[de]Question");
    EXPECT_EQ(PhaseOf(*window->btQuestion), TPhase::Question);
    EXPECT_TRUE(window->edEval->text().startsWith("[de]False! Correct answer = [de]"))
        << window->edEval->text().toStdString();
    EXPECT_TRUE(window->laFacts->text().startsWith("[de]"))
        << window->laFacts->text().toStdString();
    EXPECT_NE(window->laFacts->text().indexOf(" - [de]Range/region: "), -1);
    EXPECT_NE(window->laFacts->text().indexOf(" - [de]Countries: "), -1);
    Press();
    EXPECT_EQ(Probe::Question(*window), 2) << "Question asked the next one";
    const QComboBox& combo = *window->cobElevation;
    window->cobElevation->setCurrentIndex(
        combo.findText(QString::fromStdString(Probe::Answer(*window))));
    Press();
    EXPECT_EQ(window->edEval->text(), "[de]This is correct!");
    EXPECT_EQ(Probe::Correct(*window), 1);

    // The other verdicts: a typed range without its accents, a countries question without a
    // right box, a location question without a mark.
    Choose(window->mOptionsListNA);
    Choose(window->mQuizRegion);
    Choose(window->mOptionsRegionManual);
    bool spelled = false;
    for (int q = 0; q < 7 && !spelled; ++q) {
        Press();
        const std::string range = Drawn()->Region;
        window->edRegion->setText(QString::fromStdString(RemoveAccents(range)));
        Press();
        spelled = RemoveAccents(range) != range;
        if (spelled) {
            EXPECT_EQ(window->edEval->text().toStdString(),
                      "[de]Correctly spelled answer = " + range);
        }
    }
    EXPECT_TRUE(spelled) << "North America has ranges with accents";
    Choose(window->mQuizLocation);
    Press();
    Press();
    EXPECT_TRUE(window->edEval->text().startsWith("[de]False! Correct answer = [de][de]"))
        << window->edEval->text().toStdString();
    EXPECT_TRUE(window->edEval->text().endsWith(" (no mark set)"))
        << window->edEval->text().toStdString();
}

// In each language the boxes show the locale library's names, in the language's alphabetical
// order; the answer is judged by the countries the names stand for, and the store keeps the
// data's names.
TEST_F(LanguageWindowTest, CountryBoxesShowTheLanguagesNamesAndJudgeThemRight) {
    const struct {
        const char* language;
        const char* right;  // the verdict of a right answer
    } cases[] = {
        {"de", "Das ist richtig!"},
        {"es", "¡Correcto!"},
        {"fr", "C\u2019est juste\u202f!"},
        {"it", "Esatto!"},
    };
    TCountryCodes codes;
    ASSERT_TRUE(ReadCountryCodesIfAny(codes, "./data"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        TearDown();
        const QString language = QString::fromUtf8(c.language);
        const SpokenLanguage spoken(language);
        CreateWindows();  // the shipped data, with the countries' codes
        ASSERT_TRUE(dialogs->errors.empty()) << dialogs->errors.front();
        const TCountryNames names(codes, c.language);
        Choose(window->mQuizCountries);
        Choose(window->moptionsListEU);
        SetQuestions("12");
        Randomize(5);
        const std::vector<QCheckBox*> boxes = {window->cbCountry1, window->cbCountry2,
                                               window->cbCountry3, window->cbCountry4,
                                               window->cbCountry5};
        const QCollator order{QLocale(language)};
        int translated = 0;
        for (int q = 1; q <= 12; ++q) {
            Press();
            const TMountain& mountain = *Drawn();
            QStringList captions;
            for (QCheckBox* box : boxes) {
                const std::string country = BoxCountry(*box);
                if (country.empty()) {
                    continue;
                }
                const QString caption = box->text().trimmed();
                EXPECT_EQ(caption.toStdString(), names.Shown(country));
                translated += caption.toStdString() != country;
                captions << caption;
                const bool own = std::find(mountain.Countries.begin(), mountain.Countries.end(),
                                           country) != mountain.Countries.end();
                box->setChecked(own);
            }
            for (int i = 1; i < captions.size(); ++i) {
                EXPECT_LT(order.compare(captions[i - 1], captions[i]), 0)
                    << captions.join(", ").toStdString();
            }
            Press();
            EXPECT_EQ(window->edEval->text(), QString::fromUtf8(c.right)) << mountain.Name;
            for (const std::string& country : mountain.Countries) {
                EXPECT_NE(
                    window->laFacts->text().indexOf(QString::fromStdString(names.Shown(country))),
                    -1)
                    << window->laFacts->text().toStdString();
            }
        }
        EXPECT_EQ(Probe::Correct(*window), 12);
        EXPECT_GT(translated, 12) << "most of Europe's countries have a name of their own";
    }
    RawDb raw(TProgressStore::DefaultPath());
    std::set<std::string> written;
    for (const TCountryCode& code : codes) {
        written.insert(code.Name);
    }
    for (const std::string& stored : raw.Column("SELECT given || ', ' || correct FROM answer")) {
        for (const QString& name : QString::fromStdString(stored).split(", ")) {
            EXPECT_EQ(written.count(name.toStdString()), 1u) << "stored: " << stored;
        }
    }
}

// A country code file that does not read is reported with its line, and every country keeps
// the name the data write; one that reads names the countries it lists. Alike when the program's
// start read the codes ahead, before the language was known, and when the window reads them.
TEST_F(LanguageWindowTest, BrokenCountryCodesAreReportedAndLeaveTheNamesAsWritten) {
    const struct {
        const char* what;
        const char* codes;
        const char* error;  // in the report; empty: none
        const char* shown;  // Switzerland's caption
    } cases[] = {
        {"a code in small letters", "IT Italy\nch Switzerland\n",
         "„ch“ ist kein Ländercode (zwei Großbuchstaben A-Z)", "Switzerland"},
        {"a code given twice", "CH Switzerland\nCH Schweiz\n", "Zeile 2", "Switzerland"},
        {"a sound file", "CH Switzerland\nIT Italy\n", "", "Schweiz"},
    };
    for (const bool readAhead : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (readAhead ? ", read ahead" : ""));
            TearDown();
            dialogs->errors.clear();
            TDataSet data = SmallWorld();
            data.countries["eu"] = {"Switzerland"};
            for (TDataMountain& mountain : data.mountains) {
                if (mountain.code == "EU") {
                    mountain.countries = "Switzerland";
                }
            }
            folder = std::make_unique<TempFolder>();
            fixture::WriteDataFolder(*folder, data);
            folder->Write("data/countrycodes.txt", c.codes);
            inside = std::make_unique<CurrentFolder>(folder->Path());
            std::optional<TWindowDataAhead> ahead;
            if (readAhead) {
                ahead.emplace(DataFolder());
            }
            const SpokenLanguage german(QStringLiteral("de"));
            CreateWindows();
            if (*c.error) {
                ASSERT_EQ(dialogs->errors.size(), 1u);
                EXPECT_NE(dialogs->errors[0].find(c.error), std::string::npos)
                    << dialogs->errors[0];
                EXPECT_NE(dialogs->errors[0].find("countrycodes.txt"), std::string::npos);
            } else {
                EXPECT_TRUE(dialogs->errors.empty());
            }
            Choose(window->mQuizCountries);
            Choose(window->moptionsListEU);
            Press();
            EXPECT_EQ(window->cbCountry1->text().trimmed().toStdString(), c.shown);
            window->cbCountry1->setChecked(true);
            Press();
            EXPECT_EQ(window->edEval->text(), "Das ist richtig!");
        }
    }
}

// Answers given under one language and repeated under another: the same mountains, the same
// items, and in the store the same texts English would have kept.
TEST_F(LanguageWindowTest, StoredAnswersAreTheSameMountainAndItemUnderAnotherLanguage) {
    std::set<std::string> missed;
    std::vector<std::string> stored;
    std::vector<TStoredItem> items;
    {
        const SpokenLanguage german(QStringLiteral("de"), true);
        CreateWindowsOver(SmallWorld());
        Choose(window->mQuizContinent);
        SetQuestions("10");
        Randomize(9);
        for (int q = 1; q <= 10; ++q) {
            Press();
            QComboBox& combo = *window->cobContinent;
            const int right = combo.findText(QString::fromStdString(Probe::Answer(*window)));
            ASSERT_GE(right, 0);
            if (q % 2) {
                missed.insert(window->edName->text().toStdString());
                combo.setCurrentIndex((right + 1) % combo.count());
            } else {
                combo.setCurrentIndex(right);
            }
            Press();
        }
        EXPECT_EQ(Probe::Correct(*window), 5);
        RawDb raw(TProgressStore::DefaultPath());
        stored = raw.Column("SELECT mountain || ': ' || given || ' / ' || correct FROM answer");
        items = window->ProgressStore().Items();
        help.reset();
        window.reset();
    }
    const std::set<std::string> continents(ContinentNames.begin(), ContinentNames.end());
    ASSERT_EQ(stored.size(), 10u);
    for (const std::string& row : stored) {
        const size_t colon = row.find(": ");
        const size_t slash = row.find(" / ");
        EXPECT_EQ(continents.count(row.substr(colon + 2, slash - colon - 2)), 1u) << row;
        EXPECT_EQ(continents.count(row.substr(slash + 3)), 1u) << row;
    }

    CreateWindows();  // English again, over the same data and store
    EXPECT_EQ(window->ProgressStore().Items(), items);
    ASSERT_TRUE(window->mQuizRepeat->Enabled());
    Choose(window->mQuizRepeat);
    EXPECT_EQ(QuizNames(), missed);
}

}  // namespace
