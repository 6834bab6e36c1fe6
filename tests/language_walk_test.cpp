// Every window in every shipped language: each scene is played once in English and once in the
// language, and no text of the language may be its English one, unless it is a name of the
// data, a number or a word the two languages share; no text is cut short by its control; no
// two items of one menu, nor two controls of one window, share a mnemonic. A language whose
// translation has no finished text yet is skipped (translation_state.h).
//
// The same scenes under a marking translator, which writes every message it is asked for with
// other letters ("Start" becomes "«Šţäŕţ»"), find the texts that never pass through tr(): after
// the data's names are taken out, no Latin letter a-z may be left.
#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLocale>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTranslator>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "i18n/countrynames.h"
#include "mountaindata/countrycodes.h"
#include "progress/progressstore.h"
#include "quiz/quizkinds.h"
#include "quiz/random.h"
#include "text_walk.h"
#include "translation_state.h"
#include "ui/statistics/statisticsdata.h"
#include "ui/statistics/statisticswindow.h"
#include "ui/toolkit/qtext.h"
#include "window_fixture.h"

namespace {

// Whose texts are still being wrapped in tr(): under the marking translator their unmarked
// texts are listed ("[ unmarked ] ..."), not failed. Each area leaves this list once its texts
// are wrapped.
const std::set<std::string> kStillBeingWrapped = {};

// Words written the same in English and in the language, which its walk accepts untranslated
// (names of the data and numbers aside). Keep this short.
const std::map<std::string, std::set<QString>> kSameInBothLanguages = {
    {"de", {QStringLiteral("Start"), QStringLiteral("Quiz"), QStringLiteral("ft")}},
    {"es", {QStringLiteral("Asia"), QStringLiteral("ft")}},
    {"fr",
     {QStringLiteral("Questions"), QStringLiteral("Quiz"), QStringLiteral("Options"),
      QStringLiteral("Continent"), QStringLiteral("Europe")}},
    {"it",
     {QStringLiteral("Quiz"), QStringLiteral("Africa"), QStringLiteral("Asia"),
      QStringLiteral("ft")}},
};
// The units' symbols are the same everywhere.
const std::set<QString> kUnits = {QStringLiteral("m"), QStringLiteral("km")};

const std::string Marked = "marked";

// Every message in other letters of the same width, between « and »; the placeholders (%1,
// %L1, %n, %Ln) and the mnemonic's "&" stay, so that the program still fills them in.
class TMarkingTranslator : public QTranslator {
public:
    TMarkingTranslator() { QCoreApplication::installTranslator(this); }
    ~TMarkingTranslator() override { QCoreApplication::removeTranslator(this); }
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override {
        static const QString lower = QStringLiteral("äƀçďëƒğħïĵķĺɱñöþʠŕšţüṽŵẋÿž");
        static const QString upper = QStringLiteral("ÄƁÇĎËƑĞĦÏĴĶĹṀÑÖÞǪŔŠŢÜṼŴẊŸŽ");
        const QString text = QString::fromUtf8(source);
        QString marked = QStringLiteral("«");
        for (int i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            if (c == QLatin1Char('%')) {
                marked += c;
                for (const char kept : {'L', 'n'}) {
                    if (i + 1 < text.size() && text[i + 1] == QLatin1Char(kept)) {
                        marked += text[++i];
                    }
                }
            } else if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) {
                marked += lower[c.unicode() - 'a'];
            } else if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) {
                marked += upper[c.unicode() - 'A'];
            } else {
                marked += c;
            }
        }
        return marked + QStringLiteral("»");
    }
};

// The lines of a text ("\r\n" and "\n" both end one).
QStringList Lines(const QString& text) {
    return text.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts);
}

// The program's own words of a line: the line without the names of the data and without
// paths. A name is a run of whole words, with punctuation around it allowed.
class TOwnWords {
public:
    explicit TOwnWords(const std::vector<QString>& names) {
        for (const QString& name : names) {
            if (!name.trimmed().isEmpty()) {
                names_.insert(name.trimmed());
            }
        }
    }
    // A menu item's or a label's line is taken with its "&" and without.
    QString Of(const QString& line) const {
        const QString own = OfText(line);
        const QString drawn = OfText(textwalk::WithoutMnemonic(line));
        return drawn.size() < own.size() ? drawn : own;
    }

private:
    QString OfText(const QString& line) const {
        static const QRegularExpression words(QStringLiteral("\\S+"));
        std::vector<std::pair<int, int>> spans;  // start and end of each word
        for (const QRegularExpressionMatch& word : words.globalMatch(line)) {
            spans.emplace_back(word.capturedStart(), word.capturedEnd());
        }
        QString own;
        size_t i = 0;
        while (i < spans.size()) {
            size_t taken = 0;
            for (size_t j = std::min(spans.size(), i + MostWords); j > i && taken == 0; --j) {
                const QString span = line.mid(spans[i].first, spans[j - 1].second - spans[i].first);
                if (IsName(span)) {
                    taken = j - i;
                }
            }
            const QString word = line.mid(spans[i].first, spans[i].second - spans[i].first);
            if (taken == 0 && !word.contains(QLatin1Char('/'))) {
                own += word + QLatin1Char(' ');
            }
            i += std::max<size_t>(taken, 1);
        }
        return own.trimmed();
    }

    static constexpr size_t MostWords = 8;
    // The span, or the span without some of the punctuation before and after it, is a name.
    bool IsName(const QString& span) const {
        static const QString punctuation = QStringLiteral("()«»\"“”„'‘’.,;:!?");
        qsizetype before = 0;
        while (before < span.size() && punctuation.contains(span[before])) {
            ++before;
        }
        qsizetype after = 0;
        while (after < span.size() - before &&
               punctuation.contains(span[span.size() - 1 - after])) {
            ++after;
        }
        for (qsizetype front = 0; front <= before; ++front) {
            for (qsizetype back = 0; back <= after; ++back) {
                if (names_.contains(span.mid(front, span.size() - front - back))) {
                    return true;
                }
            }
        }
        return false;
    }
    QSet<QString> names_;
};

bool HasLatinLetter(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
               (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
    });
}

bool HasLetter(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

std::vector<std::string> WalkedLanguages() {
    std::vector<std::string> languages = ShippedLanguageCodes();
    languages.push_back(Marked);
    return languages;
}

std::string Said(const TShownText& shown) {
    return shown.Area + ": " + shown.Where + ": \"" + shown.Text.toStdString() + "\"";
}

class LanguageWalkTest : public MainWindowTest, public ::testing::WithParamInterface<std::string> {
protected:
    using TScene = void (LanguageWalkTest::*)(TTextWalk&);

    void Walk(TScene scene) {
        const std::string language = GetParam();
        if (language == Marked) {
            const TTextWalk marked = Run(scene, language);
            CheckMarked(marked);
            // Its texts are longer by their marks only, not a language's: what they cut is
            // listed, a hint at where a translation will need room.
            CheckFit(marked, TFinding::Listed);
            CheckMnemonics(marked);
            return;
        }
        SKIP_OR_FAIL_WITHOUT_TRANSLATION(language);
        const TTextWalk english = Run(scene, "en");
        if (language == "en") {
            CheckFit(english, TFinding::Fails);
            CheckMnemonics(english);
            return;
        }
        const TTextWalk translated = Run(scene, language);
        CheckTranslated(english, translated, language);
        CheckFit(translated, TFinding::Fails);
        CheckMnemonics(translated);
    }

    // Plays the scene in a home emptied of what an earlier run kept, with the quiz's draws
    // from one seed, so that both runs show the same questions.
    TTextWalk Run(TScene scene, const std::string& language) {
        EmptyHome();
        *dialogs = FakeDialogs();
        std::optional<TMarkingTranslator> marking;
        if (language == Marked) {
            marking.emplace();
        } else {
            InstallTranslations(*qApp, QString::fromStdString(language));
        }
        Randomize(20);
        TTextWalk walk;
        (this->*scene)(walk);
        CloseWindows();
        InstallTranslations(*qApp, QStringLiteral("en"));
        return walk;
    }

    static void EmptyHome() {
        const std::filesystem::path home = qEnvironmentVariable("HOME").toStdString();
        for (const auto& entry : std::filesystem::directory_iterator(home)) {
            std::filesystem::remove_all(entry.path());
        }
    }

    void CloseWindows() {
        help.reset();
        window.reset();
        fMontara = nullptr;
        fHelp = nullptr;
        inside.reset();
        folder.reset();
    }

    // The windows over a data folder of the scene's own, whatever errors it gives.
    void OpenOver(const TDataSet& data) {
        CloseWindows();
        folder = std::make_unique<TempFolder>();
        fixture::WriteDataFolder(*folder, data);
        inside = std::make_unique<CurrentFolder>(folder->Path());
        CreateWindows();
    }

    // The names of the window's data: mountains as written and as each list shows them, ranges,
    // countries as written and as ICU names them in each shipped language; and the names of the
    // languages and of the months.
    void Names(TTextWalk& walk) const {
        const auto name = [&walk](const std::string& text) { walk.Name(QStr(text)); };
        for (const TMountain& m : Probe::Mountains(*window)) {
            name(m.Name);
            for (const TMountainListInfo& list : MountainLists) {
                name(ShownName(m.Name, list.Code));
            }
            name(m.Region);
            for (const std::string& country : m.Countries) {
                name(country);
            }
        }
        for (const TContinentData& continent : Probe::Continents(*window)) {
            for (const std::string& country : continent.Countries) {
                name(country);
            }
            for (const std::string& region : continent.Regions) {
                name(region);
            }
        }
        TCountryCodes codes;
        ReadCountryCodesIfAny(codes, "./data");
        for (const TCountryCode& code : codes) {
            for (const QString& language : ShippedLanguages()) {
                name(CountryDisplayName(code.Code, language.toStdString()));
            }
        }
        for (const QString& language : ShippedLanguages()) {
            name(OwnLanguageName(language.toStdString()));  // Options > Language
            const QLocale locale(language);
            for (int month = 1; month <= 12; ++month) {  // the About box's release month
                walk.Name(locale.monthName(month));
                walk.Name(locale.standaloneMonthName(month));
            }
        }
        name("Altiquest");
        name(StdStr(QFileInfo(TProgressStore::DefaultPath()).fileName()));
    }

    bool Shown(const QWidget* widget) const { return widget->isVisibleTo(window.get()); }
    std::vector<QCheckBox*> CountryBoxes() const {
        return {window->cbCountry1, window->cbCountry2, window->cbCountry3, window->cbCountry4,
                window->cbCountry5};
    }

    void AnswerRight() {
        const QString answer = QStr(Probe::Answer(*window));
        for (QComboBox* combo : {window->cobElevation, window->cobRegion, window->cobContinent}) {
            if (Shown(combo) && combo->findText(answer) >= 0) {
                combo->setCurrentIndex(combo->findText(answer));
            }
        }
        if (Shown(window->edRegion)) {
            window->edRegion->setText(answer);
        }
        const std::vector<QCheckBox*> boxes = CountryBoxes();
        for (int n = 0; n < static_cast<int>(boxes.size()) && n < answer.size(); ++n) {
            boxes[n]->setChecked(answer[n] == QLatin1Char('1'));
        }
    }
    void AnswerWrong(TTextWalk& walk) {
        const QString answer = QStr(Probe::Answer(*window));
        for (QComboBox* combo : {window->cobElevation, window->cobRegion, window->cobContinent}) {
            if (Shown(combo) && combo->count() > 1) {
                combo->setCurrentIndex(combo->itemText(0) == answer ? 1 : 0);
            }
        }
        if (Shown(window->edRegion)) {
            const QString typed = QStringLiteral("Nowhere Range");
            walk.Name(typed);
            window->edRegion->setText(typed);
        }
        const std::vector<QCheckBox*> boxes = CountryBoxes();
        for (int n = 0; n < static_cast<int>(boxes.size()) && n < answer.size(); ++n) {
            boxes[n]->setChecked(answer[n] != QLatin1Char('1'));
        }
        if (Shown(window->pbMap) && window->pbMap->hasFocus()) {
            QKeyEvent arrow(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
            QApplication::sendEvent(window->pbMap, &arrow);  // a mark at the centre
        }
    }

    // A question asked, answered right and judged, then one answered falsely, then cancelled.
    void Questions(TTextWalk& walk) {
        Press();
        walk.Window(*window);
        AnswerRight();
        Press();
        walk.Window(*window);
        Press();
        AnswerWrong(walk);
        Press();
        walk.Window(*window);
        window->btCancel->click();
        walk.Dialogs(*dialogs, "main window");
        walk.Window(*window);
    }

    // A series of ten elevation questions to its end, every other answer false.
    void PlaySeries(TTextWalk& walk) {
        SetQuestions("10");
        Choose(window->mQuizElevation);  // the number counts from the next quiz on
        for (int n = 0; n < 10; ++n) {
            Press();
            n % 2 ? AnswerRight() : AnswerWrong(walk);
            Press();
        }
        walk.Dialogs(*dialogs, "main window");
    }

    TfStatistics& Statistics() {
        Choose(window->mQuizStatistics);
        auto* statistics = window->findChild<TfStatistics*>(QStringLiteral("fStatistics"));
        EXPECT_NE(statistics, nullptr);
        return *statistics;
    }

public:
    // --- The scenes.

    void EveryKindInEveryPhase(TTextWalk& walk) {
        CreateWindows();
        window->show();
        Names(walk);
        walk.Dialogs(*dialogs, "main window");
        walk.Window(*window);
        for (const TQuizKindInfo& kind : QuizKinds) {
            MenuAction(kind.MenuItem)->trigger();
            walk.Dialogs(*dialogs, "main window");
            walk.Window(*window);
            Questions(walk);
        }
        Choose(window->mOptionsRegionManual);
        Choose(window->mQuizRegion);
        Questions(walk);
        Choose(window->mOptionsRegionSelection);
        Choose(window->mOptionsFeet);
        Choose(window->mQuizElevation);
        Questions(walk);
        Choose(window->mOptionsMap);
        walk.Window(*window);
    }

    void SeriesAndTheQuizMessages(TTextWalk& walk) {
        CreateWindows();
        window->show();
        Names(walk);
        PlaySeries(walk);
        walk.Window(*window);
        Choose(window->mQuizRepeat);
        Questions(walk);
        Choose(window->mQuizWeakest);
        Questions(walk);
        walk.Name(QStringLiteral("abc"));
        SetQuestions("abc");
        walk.Dialogs(*dialogs, "main window");
        SetQuestions("100000");
        Choose(window->mOptionsListAF);
        Press();
        walk.Dialogs(*dialogs, "main window");
        window->btCancel->click();
        Choose(window->mHelpAbout);
        walk.Dialogs(*dialogs, "main window");
        for (QAction* language : window->mOptionsLanguage->Action()->menu()->actions()) {
            if (!language->isSeparator() && !language->isChecked()) {
                language->trigger();  // the language chosen for the next start
                break;
            }
        }
        walk.Dialogs(*dialogs, "main window");
        Choose(window->mHelpHelp);
        walk.Window(*help);
    }

    void RefusalsAndStoreMessages(TTextWalk& walk) {
        const QString store = TProgressStore::DefaultPath();
        QDir().mkpath(QFileInfo(store).path());
        QFile damaged(store);
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        damaged.write(QByteArray(4096, 'x'));
        damaged.close();
        OpenOver(SmallWorld());
        Names(walk);
        walk.Dialogs(*dialogs, "main window");
        Choose(window->mOptionsListSA);
        Press();
        walk.Dialogs(*dialogs, "main window");
        const auto without = [](std::map<std::string, std::vector<std::string>>& lists,
                                const char* code) {
            code ? static_cast<void>(lists.erase(code)) : lists.clear();
        };
        const struct {
            std::function<void(TDataSet&)> breakIt;
            std::vector<TMenuItem * TfMontara::*> chosen;
        } cases[] = {
            {[&](TDataSet& d) { without(d.regions, "af"); },
             {&TfMontara::mOptionsListAF, &TfMontara::mQuizRegion}},
            {[&](TDataSet& d) { without(d.countries, "a1"); },
             {&TfMontara::moptionsListAS, &TfMontara::mQuizCountries}},
            {[&](TDataSet& d) { without(d.regions, nullptr); },
             {&TfMontara::mOptionsListAll, &TfMontara::mQuizRegion}},
            {[&](TDataSet& d) { without(d.countries, nullptr); },
             {&TfMontara::mQuizContinent, &TfMontara::mQuizCountries}},
            {[](TDataSet& d) { d.locations.push_back("Lone Peak\t95.0\t150.0"); },
             {&TfMontara::mQuizLocation}},
        };
        for (const auto& c : cases) {
            TDataSet data = SmallWorld();
            c.breakIt(data);
            OpenOver(data);
            for (TMenuItem* TfMontara::*item : c.chosen) {
                Choose(window.get()->*item);
            }
            walk.Dialogs(*dialogs, "main window");
        }
    }

    void StatisticsWithAndWithoutProgress(TTextWalk& walk) {
        CreateWindows();
        window->show();
        Names(walk);
        TfStatistics& s = Statistics();
        walk.Window(s);
        PlaySeries(walk);
        Statistics();
        walk.Window(s);
        s.cobKind->setCurrentIndex(CountriesKind);
        walk.Window(s);
        s.cobKind->setCurrentIndex(ElevationKind);

        Press();  // a series runs
        s.btReset->click();
        walk.Dialogs(*dialogs, "statistics window");
        window->btCancel->click();
        walk.Dialogs(*dialogs, "main window");
        dialogs->confirmAnswers.push_back(true);
        s.btReset->click();
        walk.Dialogs(*dialogs, "statistics window");
        walk.Window(s);

        const QString path = TProgressStore::DefaultPath();
        // Opened before the table goes: an opening sets the layout up and would refuse the file.
        TProgressStore reader(path);
        {
            QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "walk");
            other.setDatabaseName(path);
            ASSERT_TRUE(other.open());
            ASSERT_TRUE(QSqlQuery(QStringLiteral("DROP TABLE item"), other).isActive());
        }
        QSqlDatabase::removeDatabase(QStringLiteral("walk"));
        try {
            ReadStatistics(reader, QStringLiteral("EU"), ElevationKind, {QStringLiteral("x")});
            ADD_FAILURE() << "the store reads without its item table";
        } catch (const QString& why) {
            walk.Name(why);  // the database's own words
        }
        s.cobKind->setCurrentIndex(RegionKind);
        walk.Window(s);
    }

protected:
    // --- The checks.

    // What a finding does: fail the test, or be listed ("[ cut ] ...") in an area still being
    // wrapped, or be listed wherever it is.
    enum class TFinding { Fails, ListedWhileWrapped, Listed };

    // Each finding once per text.
    static void Report(const char* what, const std::vector<TShownText>& found, TFinding finding) {
        std::set<std::pair<std::string, QString>> told;
        for (const TShownText& shown : found) {
            if (!told.emplace(shown.Area, shown.Text).second) {
                continue;
            }
            const bool listed =
                finding == TFinding::Listed || (finding == TFinding::ListedWhileWrapped &&
                                                kStillBeingWrapped.count(shown.Area) != 0);
            if (listed) {
                std::cout << "[ " << what << " ] " << Said(shown) << '\n';
            } else {
                ADD_FAILURE() << what << ": " << Said(shown);
            }
        }
    }

    static void CheckMarked(const TTextWalk& walk) {
        const TOwnWords own(walk.Names());
        std::vector<TShownText> unmarked;
        for (const TShownText& shown : walk.Texts()) {
            if (shown.Area == "help text") {
                continue;  // a file of its own for each language, not a message
            }
            for (const QString& line : Lines(shown.Text)) {
                if (HasLatinLetter(own.Of(line))) {
                    unmarked.push_back({shown.Where, shown.Area, line});
                }
            }
        }
        Report("unmarked", unmarked, TFinding::ListedWhileWrapped);
    }

    static void CheckTranslated(const TTextWalk& english, const TTextWalk& translated,
                                const std::string& language) {
        std::map<std::string, QString> source;
        for (const TShownText& shown : english.Texts()) {
            source.emplace(shown.Where, shown.Text);
        }
        const TOwnWords own(translated.Names());
        const std::set<QString>& same = kSameInBothLanguages.at(language);
        std::vector<TShownText> untranslated;
        for (const TShownText& shown : translated.Texts()) {
            const auto found = source.find(shown.Where);
            if (found == source.end()) {
                continue;
            }
            if (shown.Area == "help text") {
                if (shown.Text == found->second) {
                    untranslated.push_back({shown.Where, shown.Area, Lines(shown.Text).front()});
                }
                continue;  // one text, the language's own file
            }
            const QStringList lines = Lines(shown.Text);
            const QStringList sources = Lines(found->second);
            for (int i = 0; i < lines.size() && i < sources.size(); ++i) {
                const QString word = textwalk::WithoutMnemonic(lines[i]).trimmed();
                if (lines[i] == sources[i] && HasLetter(own.Of(lines[i])) &&
                    same.count(word) == 0 && kUnits.count(word) == 0) {
                    untranslated.push_back({shown.Where, shown.Area, lines[i]});
                }
            }
        }
        Report("untranslated", untranslated, TFinding::Fails);
    }

    static void CheckFit(const TTextWalk& walk, TFinding finding) {
        Report("cut", walk.Cut(), finding);
    }

    static void CheckMnemonics(const TTextWalk& walk) {
        Report("shared mnemonic", walk.SharedMnemonics(), TFinding::Fails);
    }
};

// The walk finds what it is for: a text wider than its control, two items of one menu or two
// controls of one window with the same mnemonic; and nothing where everything fits.
TEST(TextWalk, FindsCutTextsAndSharedMnemonics) {
    QWidget window;
    window.setObjectName(QStringLiteral("fTest"));
    window.resize(600, 400);
    auto* label = new QLabel(QStringLiteral("&Mountain:"), &window);
    auto* edit = new QLineEdit(&window);
    label->setBuddy(edit);
    auto* button = new QPushButton(QStringLiteral("&Mountains list"), &window);
    auto* combo = new QComboBox(&window);
    combo->addItem(QStringLiteral("between 10,828 and 11,483"));
    auto* bar = new QMenuBar(&window);
    QMenu* menu = bar->addMenu(QStringLiteral("&Quiz"));
    menu->addAction(QStringLiteral("&Start"));
    menu->addAction(QStringLiteral("&Statistics..."));
    const auto place = [&](int width) {
        label->setGeometry(0, 30, width, 25);
        edit->setGeometry(0, 60, width, 25);
        button->setGeometry(0, 90, width, 30);
        combo->setGeometry(0, 130, width, 30);
    };
    place(2);
    TTextWalk narrow;
    narrow.Window(window);
    std::set<std::string> cut;
    for (const TShownText& shown : narrow.Cut()) {
        cut.insert(shown.Text.toStdString());
    }
    EXPECT_EQ(
        cut, (std::set<std::string>{"&Mountain:", "&Mountains list", "between 10,828 and 11,483"}));
    std::set<std::string> shared;
    for (const TShownText& shown : narrow.SharedMnemonics()) {
        shared.insert(shown.Where + " " + shown.Text.toStdString());
    }
    EXPECT_EQ(shared, (std::set<std::string>{
                          "1 fTest/QLabel#0 and 1 fTest/QPushButton#2 Alt+M",
                          "1 fTest/QMenuBar#4/QAction#0/QAction#1 and 1 fTest/QMenuBar#4/QAction#0/"
                          "QAction#2 Alt+S"}));

    menu->actions()[1]->setText(QStringLiteral("S&tatistics..."));
    button->setText(QStringLiteral("Mountains &list"));
    place(400);
    TTextWalk wide;
    wide.Window(window);
    EXPECT_TRUE(wide.Cut().empty()) << Said(wide.Cut().front());
    EXPECT_TRUE(wide.SharedMnemonics().empty()) << Said(wide.SharedMnemonics().front());
}

TEST_P(LanguageWalkTest, MainWindowInEveryKindAndPhase) {
    Walk(&LanguageWalkTest::EveryKindInEveryPhase);
}

TEST_P(LanguageWalkTest, SeriesRepeatsAndTheQuizMessages) {
    Walk(&LanguageWalkTest::SeriesAndTheQuizMessages);
}

TEST_P(LanguageWalkTest, RefusalsAndTheStoresMessages) {
    Walk(&LanguageWalkTest::RefusalsAndStoreMessages);
}

TEST_P(LanguageWalkTest, StatisticsWithAndWithoutProgress) {
    Walk(&LanguageWalkTest::StatisticsWithAndWithoutProgress);
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageWalkTest, ::testing::ValuesIn(WalkedLanguages()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return info.param;
                         });

}  // namespace
