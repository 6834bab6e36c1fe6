#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "mountaindata/continents.h"
#include "mountaindata/mountains.h"
#include "quiz/phase.h"
#include "quiz/quizkinds.h"
#include "quiz/quizlist.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;

// The parts of the main window that a quiz setup resets besides the answer controls.
struct TQuizWindow {
    QLabel* stTitle;
    QLabel* laUElevation;
    QLineEdit* edName;
    QLineEdit* edEval;
    QLabel* laEval;
    QTableWidget* sgEval;
    bool typedRanges;                       // "Manual entry" is chosen rather than "Selection list"
    std::function<void(TPhase)> showPhase;  // the main button and what each phase enables
};

// "Geography quiz: European Mountains - Mountain elevation." and so on, in the language in use;
// kind is a stored number.
void SetTitle(int kind, const std::string& listCode, QLabel& stTitle);

// The evaluation label: "Evaluation:" before the first question (0), "Evaluation (3/20):" after.
QString EvaluationCaption(int question, int questions);

// Sets up a quiz of a kind (a stored number) over a mountain list: title, quiz list (positions
// in aMountains), the answer controls of the kind, the choices that do not depend on the
// question, counters and evaluation reset, and the phase back at "Start". Asks no question.
void NewQuiz(int kind, int32_t questionsSet, const std::string& listCode,
             const TMountains& aMountains, const TAllContinentData& aContinents,
             const TLimits& aWorldLimits, const std::string& unit,
             const std::array<QLabel*, 3>& laQuizLabels,
             const std::array<QComboBox*, 3>& cobQuizCombos, QLineEdit& edRegion,
             QLabel& laCountries, const std::array<QCheckBox*, 5>& cbCountries,
             TQuizList& aQuizMountains, int32_t& iQuestions, int32_t& iQuestion, int32_t& iCorrect,
             const TQuizWindow& window);

// Whether the choices a question of the kind is answered from can be offered for a mountain of
// the list code ("AF" ... "SA"): a range quiz from the selection list needs the list's ranges,
// a countries quiz its countries.
bool ChoicesOffered(TQuizKind kind, const std::string& continentCode,
                    const TAllContinentData& aContinents, bool typedRanges);

// Why a quiz of the kind over the mountain list cannot be won, as the user is told it ("The
// range list of South America could not be read."); empty when it can. Over the whole world
// only the mountains of the continents whose choices can be offered are asked, so the quiz is
// refused only when there is none.
std::string UnwinnableReason(TQuizKind kind, const std::string& listCode,
                             const TAllContinentData& aContinents, bool typedRanges,
                             const QComboBox& cobContinent);
