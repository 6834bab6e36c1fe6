#pragma once

#include <QElapsedTimer>
#include <QMainWindow>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "mountaindata/continents.h"
#include "mountaindata/geopoint.h"
#include "mountaindata/mountains.h"
#include "quiz/countries.h"
#include "quiz/quizlist.h"
#include "quiz/review.h"
#include "ui/main/progresslink.h"
#include "ui/main/settings.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableWidget;
class TMapView;
class TMenuItem;
class TProgressStore;
enum class TSeriesMode;
class TfStatistics;

// The quiz window. Controls and menu items are public under the names the quiz procedures and
// the tests know them by; the state fields are the window's own.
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

    TMenuItem* mQuiz;
    TMenuItem* mQuizElevation;
    TMenuItem* mQuizRegion;
    TMenuItem* mQuizContinent;
    TMenuItem* mQuizCountries;
    TMenuItem* mQuizLocation;
    TMenuItem* mQuizRepeat;
    TMenuItem* mQuizWeakest;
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
    TMenuItem* mHelp;
    TMenuItem* mHelpHelp;
    TMenuItem* mHelpAbout;

    // Where the answers are kept; for reading, by the statistics.
    TProgressStore& ProgressStore() const { return *aStore; }

private:
    friend struct TfMontaraProbe;  // lets the tests read the state fields

    void CreateControls();
    void CreateMenu();
    void ChooseQuizKind(int kind);
    void ChooseList(TMenuItem* item, const std::string& code);
    bool QuizRefused(int kind, const std::string& listCode, bool typedRanges);
    void SetUpQuiz();
    bool StartSteps();
    void QuestionSteps();
    void FocusAnswer();
    void ShowRegionsOf(const std::string& continentCode);
    void AnswerSteps();
    std::string CorrectAnswer(const TMountain& mountain) const;
    std::string ShownCorrectAnswer() const;
    void ShowScore();
    void EndSeries(bool finished);
    bool Askable(size_t position) const;
    void FinishAnswer(bool right);
    // The store's part (montarastore.cpp).
    void OpenStore();
    void ReportStore();
    void StoreSeriesStart();
    void StoreAnswer(const std::string& given, const std::string& correct, bool right);
    void StoreSeriesEnd(bool finished);
    void ForgetSeries();
    TMistakes StoredMistakes();
    void SetUpKeptQuiz();
    void KeepOptions();

    // The map panel, the places and the facts (montaramap.cpp).
    void CreateMapPanel(QWidget& client);
    int MapPanelHeight() const;
    void FitMapPanel();
    void ReadWorld();
    void ReadSummits();
    bool HasSummit(size_t mountain) const;
    void MapQuizSetUp();
    void MapSeriesStarts();
    void MapQuestionAsked();
    bool JudgeLocationAnswer();
    void MapAnswerJudged(bool right);

    int32_t iQuizType = 0;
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
    size_t iAsked = 0;    // position in aMountains of the mountain on display
    TMistakes aMistakes;  // of the last series, in the order asked
    TProgressLink aProgress;  // the store, the series mode and the repeat chain
    // The link's state under the names the menus and the statistics use.
    std::unique_ptr<TProgressStore>& aStore = aProgress.Store();
    TSeriesMode& eSeriesMode = aProgress.Mode();  // of the quiz set up
    int64_t& iRepeatOf = aProgress.RepeatOf();    // a repeat quiz: the series it repeats
    int64_t& iRepeatFrom = aProgress.RepeatFrom();  // the series "Repeat mistakes" repeats
    TCountryPools aCountryPools;
    std::optional<std::string> sRegionsShown;  // the list code whose regions cobRegion holds
    QElapsedTimer tJudged;                     // since the last answer was judged
    int iSetups = 0;
    TAllContinentData aContinents;
    TLimits aWorldLimits{};
    std::array<QLabel*, 3> laQuizLabels{};
    std::array<QComboBox*, 3> cobQuizCombos{};
    std::array<QCheckBox*, 5> cbCountries{};
    std::optional<TSettings> oSettings;              // once the kept quiz is set up
    TfStatistics* fStatistics = nullptr;             // made when first asked for
    std::vector<std::optional<TGeoPoint>> aSummits;  // by position in aMountains
    std::string sLocationsError;                     // why no summit could be read
};

extern TfMontara* fMontara;
