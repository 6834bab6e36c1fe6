#pragma once

#include <QElapsedTimer>
#include <QMainWindow>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "i18n/countrynames.h"
#include "mountaindata/continents.h"
#include "mountaindata/countrycodes.h"
#include "mountaindata/mountains.h"
#include "quiz/countries.h"
#include "quiz/mountainlists.h"
#include "quiz/phase.h"
#include "quiz/quizkinds.h"
#include "quiz/quizlist.h"
#include "quiz/review.h"
#include "quiz/wording.h"
#include "ui/main/mappanel.h"
#include "ui/main/placewatch.h"
#include "ui/main/progresslink.h"
#include "ui/main/settings.h"
#include "ui/main/windowlayout.h"
#include "ui/toolkit/editcolor.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;
class QTableWidget;
class TExplorer;
class TMapView;
class TMenuItem;
class TProgressStore;
enum class TSeriesMode;
class TfStatistics;

// The quiz window. Controls and menu items are public under the names the quiz procedures and
// the tests know them by; the state fields are the window's own. The map panel and the watch
// over the window's place are parts of their own, which the window holds and speaks to.
class TfMontara : public QMainWindow {
    Q_OBJECT
public:
    explicit TfMontara(QWidget* parent = nullptr);
    ~TfMontara() override;

    void FormCreate(QObject* sender);

    void btQuestionClick(QObject* sender);
    void btCancelClick(QObject* sender);
    void mQuizElevationClick(QObject* sender);
    void mQuizRegionClick(QObject* sender);
    void mQuizContinentClick(QObject* sender);
    void mQuizCountriesClick(QObject* sender);
    void mQuizLocationClick(QObject* sender);
    void mQuizRepeatClick(QObject* sender);
    void mQuizWeakestClick(QObject* sender);
    void mQuizExploreClick(QObject* sender);
    void mQuizStatisticsClick(QObject* sender);
    void mQuizExitClick(QObject* sender);
    void mOptionsQuestionsClick(QObject* sender);
    void mOptionsListAFClick(QObject* sender);
    void moptionsListASClick(QObject* sender);
    void moptionsListAS2Click(QObject* sender);
    void moptionsListAUClick(QObject* sender);
    void moptionsListEUClick(QObject* sender);
    void mOptionsListNAClick(QObject* sender);
    void mOptionsListSAClick(QObject* sender);
    void mOptionsListAllClick(QObject* sender);
    void mOptionsRegionManualClick(QObject* sender);
    void mOptionsRegionSelectionClick(QObject* sender);
    void mOptionsFeetClick(QObject* sender);
    void mOptionsMapClick(QObject* sender);
    void mHelpHelpClick(QObject* sender);
    void mHelpAboutClick(QObject* sender);

    // Keeps a change of "Show map" for the next run.
    void KeepMapShown(bool shown);
    // Explore shows instead of the quiz (montaraexplore.cpp).
    bool Exploring() const;

    QLabel* stTitle;
    QLabel* Label1;
    QLineEdit* edName;
    QLabel* laElevation;
    QLabel* laUElevation;
    QLabel* laRegion;
    QLineEdit* edRegion;
    QComboBox* cobElevation;
    QLabel* laContinent;
    QComboBox* cobContinent;
    QComboBox* cobRegion;
    QLineEdit* edEval;
    QPushButton* btQuestion;
    QTableWidget* sgEval;
    QLabel* laEval;
    QCheckBox* cbCountry1;
    QCheckBox* cbCountry2;
    QCheckBox* cbCountry3;
    QCheckBox* cbCountry4;
    QCheckBox* cbCountry5;
    QLabel* laCountries;
    QPushButton* btCancel;
    QLabel* laFacts;
    TMapView* pbMap;
    QLabel* laSearch;
    QLineEdit* edSearch;
    QTableView* tvMountains;

    TMenuItem* mQuiz;
    TMenuItem* mQuizElevation;
    TMenuItem* mQuizRegion;
    TMenuItem* mQuizContinent;
    TMenuItem* mQuizCountries;
    TMenuItem* mQuizLocation;
    TMenuItem* mQuizRepeat;
    TMenuItem* mQuizWeakest;
    TMenuItem* mQuizExplore;
    TMenuItem* mQuizStatistics;
    TMenuItem* mQuizExit;
    TMenuItem* mOptions;
    TMenuItem* mOptionsQuestions;
    TMenuItem* mOptionsList;
    TMenuItem* mOptionsListAF;
    TMenuItem* moptionsListAS;
    TMenuItem* moptionsListAS2;
    TMenuItem* moptionsListAU;
    TMenuItem* moptionsListEU;
    TMenuItem* mOptionsListNA;
    TMenuItem* mOptionsListSA;
    TMenuItem* mOptionsListAll;
    TMenuItem* mOptionsRegion;
    TMenuItem* mOptionsRegionManual;
    TMenuItem* mOptionsRegionSelection;
    TMenuItem* MenuItem2;
    TMenuItem* mOptionsFeet;
    TMenuItem* mOptionsMap;
    TMenuItem* MenuItem3;
    TMenuItem* mOptionsLanguage;
    TMenuItem* mOptionsLanguageSystem;
    TMenuItem* mHelp;
    TMenuItem* mHelpHelp;
    TMenuItem* mHelpAbout;

    // Where the answers are kept; for reading, by the statistics.
    TProgressStore& ProgressStore() { return *aProgress.Store(); }

private:
    friend struct TfMontaraProbe;  // lets the tests read the state fields

    // The controls and the menu (montaracontrols.cpp, montaramenu.cpp; the defaults in
    // montarasettings.cpp).
    void CreateControls();
    void CreateMenu();
    TMenuItem* KindItem(TQuizKind kind) const;
    TMenuItem* ListItem(const std::string& code) const;  // nullptr for a code of no list
    // The item of a language code ("" the system's); nullptr for a language not shipped.
    TMenuItem* LanguageItem(const QString& code) const;
    void ShowLanguageChosen(const QString& code);
    void ChooseProgramLanguage(const QString& code);
    void SetDefaults();
    void ChangeUnit();  // metres or feet

    // Setting up a quiz (montarasetup.cpp).
    TQuizKind Kind() const;  // iQuizType as a kind
    void ChooseQuizKind(TQuizKind kind);
    void ChooseList(const std::string& code);
    std::string RefusalReason(TQuizKind kind, const std::string& listCode, bool typedRanges) const;
    bool QuizRefused(TQuizKind kind, const std::string& listCode, bool typedRanges);
    void SetUpQuiz();
    void SetPhase(TPhase phase);

    // The question cycle (montaracycle.cpp).
    bool StartSteps();
    void QuestionSteps();
    void AnswerSteps();
    void FinishAnswer(bool right);
    void ShowScore();
    void EndSeries(bool finished);

    // What each kind does with its answer controls (montaraanswers.cpp).
    struct TJudgement {
        bool Right = false;
        std::string Text;     // the verdict
        TColor Color{};       // the verdict field's
        TAnswerText Given;    // as the review lists it and the store keeps it
        TAnswerText Correct;  // as the review lists it and the store keeps it
    };
    bool Askable(size_t position) const;
    void PrepareAnswer(const TMountain& mountain);
    void FocusAnswer();
    void ShowRegionsOf(const std::string& continentCode);
    std::string CorrectAnswer(const TMountain& mountain) const;
    std::optional<TJudgement> JudgeAnswer() const;
    std::string ShownCorrectAnswer() const;

    // The store's part (montarastore.cpp).
    void OpenStoreWhenShown();
    void OpenStore();
    void ReportStore();
    void StoreSeriesStart();
    void StoreAnswer(const std::string& given, const std::string& correct, bool right);
    void StoreSeriesEnd(bool finished);
    void ForgetSeries();
    TMistakes StoredMistakes();

    // The options kept between runs (montarasettings.cpp).
    void SetUpKeptQuiz();
    void SetUpKeptPlace(const TSettings& kept);
    void KeepOptions();
    void KeepPlace();

    // Explore, and the quiz as it was before (montaraexplore.cpp).
    struct TQuizShown {
        QString Title;
        QString Name;
        QString Facts;
        std::vector<std::pair<QWidget*, bool>> Hidden;  // each strip control's
        QWidget* Focus = nullptr;
        bool MapItemEnabled = true;
    };
    void EnterExplore();
    void LeaveExplore();
    // A change of the list or the unit while exploring: explore shows the quiz set up anew.
    void ExploreAround(const std::function<void()>& change);
    bool MapShown() const;  // the map panel shows: "Show map" or explore

    // The window's side of the map panel (montaramap.cpp).
    void FitMapPanel();  // the strip and the panel to the window's room
    bool HasSummit(size_t mountain) const;
    void MapQuizSetUp();
    void MapAnswerJudged(bool right);

    int32_t iQuizType = 0;  // a kind's stored number
    int32_t iQuestionsSet = 0;
    int32_t iQuestions = 0;
    int32_t iQuestion = 0;
    int32_t iCorrect = 0;
    std::string sList;
    std::string sUnit;
    std::string sAnswer;
    TMountains aMountains;
    TQuizList aQuizMountains;  // positions in aMountains
    std::vector<bool> aDone;
    size_t iAsked = 0;        // position in aMountains of the mountain on display
    TMistakes aMistakes;      // of the last series, in the order asked
    TProgressLink aProgress;  // the store, the series mode and the repeat chain
    TCountryPools aCountryPools;
    TCountryCodes aCountryCodes;               // of data/countrycodes.txt; none without the file
    TCountryNames aCountryNames;               // in the language in use, by the data's names
    std::optional<std::string> sRegionsShown;  // the list code whose regions cobRegion holds
    QElapsedTimer tJudged;                     // since the last answer was judged
    int iSetups = 0;
    TAllContinentData aContinents;
    TLimits aWorldLimits{};
    std::array<QLabel*, 3> laQuizLabels{};
    std::array<QComboBox*, 3> cobQuizCombos{};
    std::array<QCheckBox*, 5> cbCountries{};
    std::array<TMenuItem*, QuizKindCount> aKindItems{};          // by stored number
    std::array<TMenuItem*, MountainListCount> aListItems{};      // in the order of MountainLists
    std::vector<std::pair<QString, TMenuItem*>> aLanguageItems;  // by code, "" the system's
    std::unique_ptr<TMapPanel> pMapPanel;
    std::unique_ptr<TExplorer> pExplorer;
    std::unique_ptr<TWindowLayout> pLayout;    // goes before the panel and explore it places
    std::optional<TQuizShown> oQuizShown;      // while exploring
    std::optional<TSettings> oSettings;        // once the kept quiz is set up
    std::unique_ptr<TPlaceWatch> pPlaceWatch;  // goes before the settings it writes to
    TfStatistics* fStatistics = nullptr;       // made when first asked for
};

extern TfMontara* fMontara;
