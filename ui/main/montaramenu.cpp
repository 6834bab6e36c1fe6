// The main window's menus, built from the tables of the quiz kinds and the mountain lists, and
// the handlers of the "Options" and "Help" items.
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <algorithm>
#include <optional>

#include "altiquest/version.h"
#include "i18n/countrynames.h"
#include "i18n/translations.h"
#include "mountaindata/conversion.h"
#include "mountaindata/datafiles.h"
#include "mountaindata/utf8text.h"
#include "progress/progressstore.h"
#include "quiz/elevations.h"
#include "quiz/regions.h"
#include "ui/help/help.h"
#include "ui/main/montara.h"
#include "ui/toolkit/caption.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/menuitem.h"
#include "ui/toolkit/qtext.h"

namespace {

using THandler = void (TfMontara::*)(QObject*);

// Builds the menus of one bar; a popup is a window of its own and inherits no font, so each
// menu gets the bar's window's.
class TMenuBuilder {
public:
    TMenuBuilder(QMenuBar& bar, const QFont& font) : bar_(bar), font_(font) {}

    TMenuItem* Menu(QMenu* parent, const char* name, const QString& caption) {
        QMenu* menu = parent ? parent->addMenu(caption) : bar_.addMenu(caption);
        menu->setObjectName(QString::fromLatin1(name));
        menu->setFont(font_);
        last_ = menu;
        return Item(menu->menuAction(), QString::fromLatin1(name), false, {});
    }
    QMenu* LastMenu() const { return last_; }

    TMenuItem* Item(QMenu* parent, const QString& name, const QString& caption, bool checkable,
                    std::function<void()> onClick) {
        return Item(parent->addAction(caption), name, checkable, std::move(onClick));
    }
    TMenuItem* Item(QMenu* parent, const char* name, const QString& caption, bool checkable,
                    std::function<void()> onClick) {
        return Item(parent, QString::fromLatin1(name), caption, checkable, std::move(onClick));
    }
    TMenuItem* Separator(QMenu* parent, const char* name) {
        return Item(parent->addSeparator(), QString::fromLatin1(name), false, {});
    }

private:
    static TMenuItem* Item(QAction* action, const QString& name, bool checkable,
                           std::function<void()> onClick) {
        action->setObjectName(name);
        auto* item = new TMenuItem(action, checkable, std::move(onClick));
        item->setObjectName(name);
        return item;
    }

    QMenuBar& bar_;
    QFont font_;
    QMenu* last_ = nullptr;
};

// "December 2026", from the release date the build gives ("2026-12-21"), as the metainfo has it,
// in the language in use.
QString ReleaseMonth() {
    const QDate date = QDate::fromString(QStringLiteral(ALTIQUEST_RELEASE_DATE), Qt::ISODate);
    return QLocale(LanguageInUse()).toString(date, QStringLiteral("MMMM yyyy"));
}

// A shipped language by its own name, as every language names itself wherever it is chosen:
// "Deutsch", "Español"; the code for a language without one.
QString OwnName(const QString& code) {
    const QString name = QStr(OwnLanguageName(StdStr(code)));
    return name.isEmpty() ? code : name;
}

// The caption with the mnemonic on its first letter that no other item of the menu has taken.
QString WithMnemonic(const QString& caption, QString& taken) {
    for (int i = 0; i < caption.size(); ++i) {
        const QChar letter = caption[i].toLower();
        if (letter.isLetter() && !taken.contains(letter)) {
            taken += letter;
            return caption.left(i) + QLatin1Char('&') + caption.mid(i);
        }
    }
    return caption;
}

// The mnemonic letter of a caption; empty without one.
QString Mnemonic(const QString& caption) {
    const int at = caption.indexOf(QLatin1Char('&'));
    return at < 0 || at + 1 >= caption.size() ? QString() : caption.mid(at + 1, 1).toLower();
}

// "System default", then each shipped language by its own name, which no translation changes;
// by language code, "" for the system's.
std::vector<std::pair<QString, TMenuItem*>> LanguageItems(
    TMenuBuilder& build, QMenu& menu, const std::function<void(const QString&)>& choose) {
    //: The language item that follows the system's language (LANGUAGE, LC_ALL, LANG ...).
    const QString system = TfMontara::tr("&System default");
    QString taken = Mnemonic(system);
    std::vector<std::pair<QString, TMenuItem*>> items;
    items.emplace_back(QString(), build.Item(&menu, "mOptionsLanguageSystem", system, true,
                                             [choose] { choose(QString()); }));
    for (const QString& code : ShippedLanguages()) {
        const QString name =
            QStringLiteral("mOptionsLanguage") + code.left(1).toUpper() + code.mid(1);
        items.emplace_back(code, build.Item(&menu, name, WithMnemonic(OwnName(code), taken), true,
                                            [choose, code] { choose(code); }));
    }
    return items;
}

}  // namespace

void TfMontara::CreateMenu() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("mMenu"));
    // The window's height counts the menu bar; at its layout height of 25 the client area keeps
    // the room the controls were placed in.
    bar->setFixedHeight(25);
    TMenuBuilder build(*bar, font());
    const auto handler = [this](THandler handler) {
        return [this, handler] { (this->*handler)(nullptr); };
    };
    using W = TfMontara;

    //: The menu of the kinds of quiz, the repeat, the statistics and the exit.
    mQuiz = build.Menu(nullptr, "mQuiz", tr("&Quiz"));
    QMenu* quiz = build.LastMenu();
    for (const TQuizKindInfo& kind : QuizKinds) {
        aKindItems.at(kind.Stored) = build.Item(
            quiz, kind.MenuItem, QCoreApplication::translate("QuizKinds", kind.MenuCaption), false,
            [this, k = kind.Kind] { ChooseQuizKind(k); });
    }
    mQuizElevation = KindItem(TQuizKind::Elevation);
    mQuizRegion = KindItem(TQuizKind::Region);
    mQuizContinent = KindItem(TQuizKind::Continent);
    mQuizCountries = KindItem(TQuizKind::Countries);
    mQuizLocation = KindItem(TQuizKind::Location);
    mQuizRepeat = build.Item(quiz, "mQuizRepeat", tr("Repeat &mistakes"), false,
                             handler(&W::mQuizRepeatClick));
    mQuizWeakest = build.Item(quiz, "mQuizWeakest", tr("Practise &weakest"), false,
                              handler(&W::mQuizWeakestClick));
    //: Explore shows the list's mountains on the map and in a table, with a search.
    mQuizExplore =
        build.Item(quiz, "mQuizExplore", tr("Explore m&ap"), true, handler(&W::mQuizExploreClick));
    mQuizStatistics = build.Item(quiz, "mQuizStatistics", tr("&Statistics..."), false,
                                 handler(&W::mQuizStatisticsClick));
    mQuizExit = build.Item(quiz, "mQuizExit", tr("E&xit"), false, handler(&W::mQuizExitClick));

    mOptions = build.Menu(nullptr, "mOptions", tr("&Options"));
    QMenu* options = build.LastMenu();
    mOptionsQuestions = build.Item(options, "mOptionsQuestions", tr("&Number of questions ..."),
                                   false, handler(&W::mOptionsQuestionsClick));
    mOptionsList = build.Menu(options, "mOptionsList", tr("Mountains &list"));
    QMenu* lists = build.LastMenu();
    for (int row = 0; row < MountainListCount; ++row) {
        const TMountainListInfo& list = MountainLists[row];
        aListItems[row] = build.Item(lists, list.MenuItem, ShownListText(list.MenuCaption), true,
                                     [this, code = std::string(list.Code)] { ChooseList(code); });
    }
    mOptionsListAF = ListItem("AF");
    moptionsListAS = ListItem("A1");
    moptionsListAS2 = ListItem("A2");
    moptionsListAU = ListItem("AU");
    moptionsListEU = ListItem("EU");
    mOptionsListNA = ListItem("NA");
    mOptionsListSA = ListItem("SA");
    mOptionsListAll = ListItem(WorldListCode);
    //: The menu of the ways a range is answered: typed or chosen from a list.
    mOptionsRegion = build.Menu(options, "mOptionsRegion", tr("Region &entry"));
    QMenu* region = build.LastMenu();
    //: A range is answered by typing it.
    mOptionsRegionManual = build.Item(region, "mOptionsRegionManual", tr("&Manual entry"), true,
                                      handler(&W::mOptionsRegionManualClick));
    //: A range is answered by choosing it from a list.
    mOptionsRegionSelection = build.Item(region, "mOptionsRegionSelection", tr("&Selection list"),
                                         true, handler(&W::mOptionsRegionSelectionClick));
    MenuItem2 = build.Separator(options, "MenuItem2");
    mOptionsFeet = build.Item(options, "mOptionsFeet", tr("Mountain elevation in &feet"), true,
                              handler(&W::mOptionsFeetClick));
    mOptionsMap =
        build.Item(options, "mOptionsMap", tr("Show &map"), true, handler(&W::mOptionsMapClick));
    MenuItem3 = build.Separator(options, "MenuItem3");
    //: The menu of the languages the program speaks; the choice takes effect at the next start.
    mOptionsLanguage = build.Menu(options, "mOptionsLanguage", tr("L&anguage"));
    aLanguageItems = LanguageItems(build, *build.LastMenu(),
                                   [this](const QString& code) { ChooseProgramLanguage(code); });
    mOptionsLanguageSystem = LanguageItem(QString());

    //: The menu of the help and the About box.
    mHelp = build.Menu(nullptr, "mHelp", tr("&Help", "menu"));
    QMenu* help = build.LastMenu();
    //: The item that shows the help window.
    mHelpHelp =
        build.Item(help, "mHelpHelp", tr("&Help", "item"), false, handler(&W::mHelpHelpClick));
    mHelpAbout = build.Item(help, "mHelpAbout", tr("&About"), false, handler(&W::mHelpAboutClick));

    mHelpHelp->Action()->setShortcut(QKeySequence::HelpContents);
    // The platform's key to quit; where it knows none (Windows and the offscreen platform, whose
    // scheme leaves quitting to Alt+F4), Ctrl+Q, as the help promises.
    const QList<QKeySequence> quit = QKeySequence::keyBindings(QKeySequence::Quit);
    mQuizExit->Action()->setShortcuts(quit.isEmpty() ? QList{QKeySequence(Qt::CTRL | Qt::Key_Q)}
                                                     : quit);
}

TMenuItem* TfMontara::LanguageItem(const QString& code) const {
    for (const auto& [language, item] : aLanguageItems) {
        if (language == code) {
            return item;
        }
    }
    return nullptr;
}

void TfMontara::ShowLanguageChosen(const QString& code) {
    for (const auto& [language, item] : aLanguageItems) {
        item->SetChecked(language == code);
    }
}

// The language is kept at once, even before the kept quiz is set up (a data folder that cannot
// be read); the window speaks it from the next start on, as the user is told in the language
// spoken now.
void TfMontara::ChooseProgramLanguage(const QString& code) {
    if (LanguageItem(code)->Checked()) {
        return;
    }
    ShowLanguageChosen(code);
    if (oSettings) {
        oSettings->Keep(TSetting::Language, code);
    } else {
        TSettings().Keep(TSetting::Language, code);
    }
    Dialogs().MessageBox(WindowCaption(),
                         StdStr(tr("The language you chose is spoken from the next start of "
                                   "Altiquest on.")),
                         TMsgKind::Information);
}

TMenuItem* TfMontara::KindItem(TQuizKind kind) const {
    return aKindItems.at(StoredNumber(kind));
}

TMenuItem* TfMontara::ListItem(const std::string& code) const {
    const int row = MountainListIndex(code);
    return row < 0 ? nullptr : aListItems[row];
}

void TfMontara::mQuizExitClick(QObject*) {
    close();
}

// Cancel, or nothing but blanks, leaves the setting as it was.
void TfMontara::mOptionsQuestionsClick(QObject*) {
    const std::optional<std::string> text = Dialogs().InputBox(
        WindowCaption(), StdStr(tr("Number of questions")),
        // a repeat asks as many as there were mistakes, not the setting
        std::to_string(aProgress.Mode() == TSeriesMode::Repeat ? iQuestionsSet : iQuestions));
    if (!text) {
        return;
    }
    const std::string number = Utf8Trim(*text);
    if (number.empty()) {
        return;
    }
    iQuestionsSet = std::max(StrToInt(number), MinimumQuestions);
    KeepOptions();
}

void TfMontara::mOptionsRegionManualClick(QObject*) {
    mOptionsRegionManual->SetChecked(true);
    mOptionsRegionSelection->SetChecked(false);
    KeepOptions();
    if (KindInfo(Kind()).Answer == TAnswerControl::RegionList) {
        edRegion->show();
        edRegion->clear();
        cobRegion->hide();
    }
}

void TfMontara::mOptionsRegionSelectionClick(QObject*) {
    const bool ranges = KindInfo(Kind()).Answer == TAnswerControl::RegionList;
    if (ranges && QuizRefused(Kind(), sList, false)) {
        return;  // typed ranges stay possible
    }
    mOptionsRegionManual->SetChecked(false);
    mOptionsRegionSelection->SetChecked(true);
    KeepOptions();
    if (ranges) {
        edRegion->hide();
        cobRegion->show();
        cobRegion->clear();
        sRegionsShown.reset();
        // Over the whole world each question fills the list; over one list nothing else would
        // until the next setup, and no answer could be read.
        if (!mOptionsListAll->Checked()) {
            FillRegions(sList, aContinents, *cobRegion);
        }
    }
}

void TfMontara::mOptionsFeetClick(QObject*) {
    ExploreAround([this] { ChangeUnit(); });
}

void TfMontara::ChangeUnit() {
    const bool feet = !mOptionsFeet->Checked();
    mOptionsFeet->SetChecked(feet);
    sUnit = feet ? "ft" : "m";
    laUElevation->setText(UnitSymbol(sUnit));
    KeepOptions();
    if (KindInfo(Kind()).Answer == TAnswerControl::ElevationList) {
        FillElevations(sList, sUnit, aContinents, aWorldLimits, *cobElevation);
    }
}

void TfMontara::mHelpHelpClick(QObject*) {
    if (fHelp->isVisible()) {
        fHelp->close();
    } else {
        fHelp->show();
    }
}

void TfMontara::mHelpAboutClick(QObject*) {
    //: The About box: %1 the program's caption ("Geography quiz"), %2 its version, %3 the month
    //: of its release ("December 2026").
    const std::string text = WindowsLines(
        tr("%1:\nMountains of the world.\n\nAltiquest %2, written by the Altiquest "
           "developers, %3.")
            .arg(QStr(WindowCaption()), QStringLiteral(ALTIQUEST_VERSION), ReleaseMonth()));
    //: The caption of the About box.
    Dialogs().MessageBox(StdStr(tr("About \"Altiquest\"")), text, TMsgKind::Information);
}
