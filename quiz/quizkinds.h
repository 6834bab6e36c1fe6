#pragma once

#include <QtGlobal>
#include <array>
#include <iterator>
#include <optional>
#include <string>

// The kinds of quiz. Code that decides by kind switches over TQuizKind without a default, so
// that the build (-Werror=switch) names every place a new kind must be handled.
enum class TQuizKind { Elevation, Region, Continent, Countries, Location };

// What a question of a kind is answered with. The three lists are, in this order, the entries
// of the window's laQuizLabels and cobQuizCombos.
enum class TAnswerControl { ElevationList, RegionList, ContinentList, CountryBoxes, Map };

// What a mountain must have to be asked in a kind, besides standing in the list.
enum class TMountainNeeds { Nothing, Range, Summit };

struct TQuizKindInfo {
    TQuizKind Kind;
    // The number the store keeps the kind as (series.kind, answer.kind, item.kind) and the
    // window as iQuizType. Fixed for ever: a stored answer keeps its kind however the table is
    // ordered; a new kind takes the next free number.
    int Stored;
    const char* SettingsName;  // in the settings file: "kind=elevation"
    // The texts are the English sources of the translations (context "QuizKinds"), shown through
    // ShownKindName and the menu.
    const char* Name;         // in the title and the statistics: "Mountain elevation"
    const char* MenuItem;     // the Quiz menu item's object name
    const char* MenuCaption;  // with its mnemonic
    TAnswerControl Answer;
    TMountainNeeds Needs;
    bool WorldOnly;  // asked over the whole world alone: over one list the answer never changes
};

// The Quiz menu shows the kinds in this order.
inline constexpr TQuizKindInfo QuizKinds[] = {
    {TQuizKind::Elevation, 0, "elevation", QT_TRANSLATE_NOOP("QuizKinds", "Mountain elevation"),
     "mQuizElevation", QT_TRANSLATE_NOOP("QuizKinds", "Mountain &elevation"),
     TAnswerControl::ElevationList, TMountainNeeds::Nothing, false},
    {TQuizKind::Region, 1, "region", QT_TRANSLATE_NOOP("QuizKinds", "Mountain range/region"),
     "mQuizRegion", QT_TRANSLATE_NOOP("QuizKinds", "Mountain &range/region"),
     TAnswerControl::RegionList, TMountainNeeds::Range, false},
    {TQuizKind::Continent, 2, "continent", QT_TRANSLATE_NOOP("QuizKinds", "Mountain continent"),
     "mQuizContinent", QT_TRANSLATE_NOOP("QuizKinds", "Mountain co&ntinent"),
     TAnswerControl::ContinentList, TMountainNeeds::Nothing, true},
    {TQuizKind::Countries, 3, "countries", QT_TRANSLATE_NOOP("QuizKinds", "Mountain countries"),
     "mQuizCountries", QT_TRANSLATE_NOOP("QuizKinds", "Mountain &countries"),
     TAnswerControl::CountryBoxes, TMountainNeeds::Nothing, false},
    {TQuizKind::Location, 4, "location", QT_TRANSLATE_NOOP("QuizKinds", "Mountain location"),
     "mQuizLocation", QT_TRANSLATE_NOOP("QuizKinds", "Mountain &location"), TAnswerControl::Map,
     TMountainNeeds::Summit, false},
};

constexpr int QuizKindCount = static_cast<int>(std::size(QuizKinds));

constexpr const TQuizKindInfo& KindInfo(TQuizKind kind) {
    for (const TQuizKindInfo& info : QuizKinds) {
        if (info.Kind == kind) {
            return info;
        }
    }
    throw "a kind without its row in QuizKinds";
}

// The kind a stored number stands for; nullopt for a number no kind has.
constexpr std::optional<TQuizKind> StoredKind(int stored) {
    for (const TQuizKindInfo& info : QuizKinds) {
        if (info.Stored == stored) {
            return info.Kind;
        }
    }
    return std::nullopt;
}

constexpr int StoredNumber(TQuizKind kind) {
    return KindInfo(kind).Stored;
}

// The stored numbers of the existing files' kinds; none may ever change.
static_assert(StoredNumber(TQuizKind::Elevation) == 0, "stored answers would change their kind");
static_assert(StoredNumber(TQuizKind::Region) == 1, "stored answers would change their kind");
static_assert(StoredNumber(TQuizKind::Continent) == 2, "stored answers would change their kind");
static_assert(StoredNumber(TQuizKind::Countries) == 3, "stored answers would change their kind");
static_assert(StoredNumber(TQuizKind::Location) == 4, "stored answers would change their kind");

// Every number from 0 to QuizKindCount - 1 names one kind, so that a number can index a list
// of the kinds.
constexpr bool StoredNumbersAreDense() {
    for (int number = 0; number < QuizKindCount; ++number) {
        if (!StoredKind(number)) {
            return false;
        }
    }
    return true;
}
static_assert(StoredNumbersAreDense(), "the stored numbers must run from 0 without a gap");

// The stored numbers as named numbers, for the code that keeps a kind as a number.
constexpr int ElevationKind = StoredNumber(TQuizKind::Elevation);
constexpr int RegionKind = StoredNumber(TQuizKind::Region);
constexpr int ContinentKind = StoredNumber(TQuizKind::Continent);
constexpr int CountriesKind = StoredNumber(TQuizKind::Countries);
constexpr int LocationKind = StoredNumber(TQuizKind::Location);

// The kinds' names indexed by stored number, in English whatever the language.
extern const std::array<std::string, QuizKindCount> QuizKindNames;

// The name of the kind of a stored number as the windows show it, in the language in use
// ("Mountain elevation"); empty for a number no kind has.
std::string ShownKindName(int stored);

// The slot of a list in laQuizLabels and cobQuizCombos; -1 for the other answer controls.
constexpr int ListSlot(TAnswerControl control) {
    switch (control) {
        case TAnswerControl::ElevationList:
            return 0;
        case TAnswerControl::RegionList:
            return 1;
        case TAnswerControl::ContinentList:
            return 2;
        case TAnswerControl::CountryBoxes:
        case TAnswerControl::Map:
            return -1;
    }
    return -1;
}
