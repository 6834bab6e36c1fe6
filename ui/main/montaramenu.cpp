// The main window's menus, built from the tables of the quiz kinds and the mountain lists, and
// the handlers of the "Options" and "Help" items.
#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <algorithm>
#include <optional>

#include "altiquest/version.h"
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

    TMenuItem* Menu(QMenu* parent, const char* name, const char* caption) {
        const QString text = QString::fromUtf8(caption);
        QMenu* menu = parent ? parent->addMenu(text) : bar_.addMenu(text);
        menu->setObjectName(QString::fromLatin1(name));
        menu->setFont(font_);
        last_ = menu;
        return Item(menu->menuAction(), name, false, {});
    }
    QMenu* LastMenu() const { return last_; }

    TMenuItem* Item(QMenu* parent, const char* name, const char* caption, bool checkable,
                    std::function<void()> onClick) {
        return Item(parent->addAction(QString::fromUtf8(caption)), name, checkable,
                    std::move(onClick));
    }
    TMenuItem* Separator(QMenu* parent, const char* name) {
        return Item(parent->addSeparator(), name, false, {});
    }

private:
    static TMenuItem* Item(QAction* action, const char* name, bool checkable,
                           std::function<void()> onClick) {
        action->setObjectName(QString::fromLatin1(name));
        auto* item = new TMenuItem(action, checkable, std::move(onClick));
        item->setObjectName(QString::fromLatin1(name));
        return item;
    }

    QMenuBar& bar_;
    QFont font_;
    QMenu* last_ = nullptr;
};

// "December 2026", from the release date the build gives ("2026-12-21"), as the metainfo has it.
QString ReleaseMonth() {
    const QDate date = QDate::fromString(QStringLiteral(ALTIQUEST_RELEASE_DATE), Qt::ISODate);
    return QLocale(QLocale::English).toString(date, QStringLiteral("MMMM yyyy"));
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

    mQuiz = build.Menu(nullptr, "mQuiz", "&Quiz");
    QMenu* quiz = build.LastMenu();
    for (const TQuizKindInfo& kind : QuizKinds) {
        aKindItems.at(kind.Stored) = build.Item(quiz, kind.MenuItem, kind.MenuCaption, false,
                                                [this, k = kind.Kind] { ChooseQuizKind(k); });
    }
    mQuizElevation = KindItem(TQuizKind::Elevation);
    mQuizRegion = KindItem(TQuizKind::Region);
    mQuizContinent = KindItem(TQuizKind::Continent);
    mQuizCountries = KindItem(TQuizKind::Countries);
    mQuizLocation = KindItem(TQuizKind::Location);
    mQuizRepeat =
        build.Item(quiz, "mQuizRepeat", "Repeat &mistakes", false, handler(&W::mQuizRepeatClick));
    mQuizWeakest = build.Item(quiz, "mQuizWeakest", "Practise &weakest", false,
                              handler(&W::mQuizWeakestClick));
    mQuizStatistics = build.Item(quiz, "mQuizStatistics", "&Statistics...", false,
                                 handler(&W::mQuizStatisticsClick));
    mQuizExit = build.Item(quiz, "mQuizExit", "E&xit", false, handler(&W::mQuizExitClick));

    mOptions = build.Menu(nullptr, "mOptions", "&Options");
    QMenu* options = build.LastMenu();
    mOptionsQuestions = build.Item(options, "mOptionsQuestions", "&Number of questions ...", false,
                                   handler(&W::mOptionsQuestionsClick));
    mOptionsList = build.Menu(options, "mOptionsList", "Mountains &list");
    QMenu* lists = build.LastMenu();
    for (int row = 0; row < MountainListCount; ++row) {
        const TMountainListInfo& list = MountainLists[row];
        aListItems[row] = build.Item(lists, list.MenuItem, list.MenuCaption, true,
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
    mOptionsRegion = build.Menu(options, "mOptionsRegion", "Region &entry");
    QMenu* region = build.LastMenu();
    mOptionsRegionManual = build.Item(region, "mOptionsRegionManual", "&Manual entry", true,
                                      handler(&W::mOptionsRegionManualClick));
    mOptionsRegionSelection = build.Item(region, "mOptionsRegionSelection", "&Selection list", true,
                                         handler(&W::mOptionsRegionSelectionClick));
    MenuItem2 = build.Separator(options, "MenuItem2");
    mOptionsFeet = build.Item(options, "mOptionsFeet", "Mountain elevation in &feet", true,
                              handler(&W::mOptionsFeetClick));
    mOptionsMap =
        build.Item(options, "mOptionsMap", "Show &map", true, handler(&W::mOptionsMapClick));

    mHelp = build.Menu(nullptr, "mHelp", "&Help");
    QMenu* help = build.LastMenu();
    mHelpHelp = build.Item(help, "mHelpHelp", "&Help", false, handler(&W::mHelpHelpClick));
    mHelpAbout = build.Item(help, "mHelpAbout", "&About", false, handler(&W::mHelpAboutClick));

    mHelpHelp->Action()->setShortcut(QKeySequence::HelpContents);
    // The platform's key to quit; where it knows none (Windows and the offscreen platform, whose
    // scheme leaves quitting to Alt+F4), Ctrl+Q, as the help promises.
    const QList<QKeySequence> quit = QKeySequence::keyBindings(QKeySequence::Quit);
    mQuizExit->Action()->setShortcuts(quit.isEmpty() ? QList{QKeySequence(Qt::CTRL | Qt::Key_Q)}
                                                     : quit);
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
        WindowCaption, "Number of questions",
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
    const bool feet = !mOptionsFeet->Checked();
    mOptionsFeet->SetChecked(feet);
    sUnit = feet ? "ft" : "m";
    laUElevation->setText(QStr(sUnit));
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
    const std::string version = "Altiquest " ALTIQUEST_VERSION
                                ", written by the Altiquest developers, " +
                                StdStr(ReleaseMonth()) + ".";
    Dialogs().MessageBox("About \"Altiquest\"",
                         WindowCaption + ":\r\nMountains of the world.\r\n\r\n" + version,
                         TMsgKind::Information);
}
