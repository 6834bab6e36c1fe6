#pragma once

#include <QString>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "i18n/countrynames.h"
#include "mountaindata/geopoint.h"
#include "mountaindata/locations.h"
#include "mountaindata/mountains.h"
#include "mountaindata/worldmap.h"
#include "quiz/location.h"
#include "quiz/quizlist.h"

class QLabel;
class QRect;
class QWidget;
class TMapView;

// The map panel below the quiz controls: the world map, the line of facts under the verdict,
// the summits of the mountains and why they could not be read. The window tells it what
// happens in the quiz; it knows nothing of the window's fields.
class TMapPanel {
public:
    // The strip of the quiz controls, as laid out, and the panel below it at its full height
    // (the height it opens with) and at the least it is given.
    static constexpr int StripHeight = 285 - 25;
    static constexpr int FullHeight = 440;
    static constexpr int MinimumHeight = 200;

    // Puts the facts line and the map into the window's client area; the map shows while
    // shown() is true.
    TMapPanel(QWidget& client, std::function<bool()> shown);
    ~TMapPanel();

    TMapView& Map() const { return *map_; }
    QLabel& Facts() const { return *facts_; }

    int Height() const;  // of the panel as laid out: 0 while hidden
    // The panel below the strip, over the client's width: the map a little apart from the
    // buttons; a height of 0 hides it.
    void Place(int stripHeight, int width, int height);
    // Where the marks of the series, the asked mountain and the user's mark are on the
    // screen, with room for their symbols; empty while the map is hidden or has none.
    QRect MarksOnScreen() const;

    // The world map read from the data folder, whose finer borders the map reads when it needs
    // them.
    void SetWorld(TWorldMap world, const std::string& folder);
    // The map paints its countries' names by their codes (of mapcountrycodes.txt) in the
    // language, the one in use.
    void NameCountries(const TCountryCodes& codes, const std::string& language);
    // The summits of the mountains by their position in the table, found among the places read
    // by name without the twin mark, so that a mountain of two lists has one place. Throws the
    // error the reading of the places ended in, if any.
    void PlaceSummits(const TMountains& mountains, const TLocations& places,
                      std::exception_ptr readError);
    bool HasSummit(size_t mountain) const;
    const TGeoPoint& Summit(size_t mountain) const { return *summits_.at(mountain); }
    // Why no summit could be read, as the user is told it (in the language in use); empty once
    // they were read.
    const std::string& SummitsError() const { return summitsError_; }

    // A new quiz forgets the marks and frames its list: the world, or the area of a
    // continent's mountains.
    void QuizSetUp(const std::string& listCode, const TQuizList& quizList);
    void SeriesStarts();
    // At its end the user's marks of a location series are joined to their summits.
    void SeriesEnds();
    // Nothing of the place or the facts shows before the answer is judged, and the map is back
    // at the list's view; with pointing on, a click or an arrow key sets the user's mark.
    void QuestionAsked(bool pointing);
    // The user's mark judged against the mountain's summit; nullopt for a mountain without one.
    std::optional<TLocationVerdict> JudgeMark(size_t mountain, const std::string& listCode,
                                              const std::string& unit) const;
    // The mountain's place and name on the map (withLine: joined to the user's mark, with the
    // circle of the list's tolerance), its mark of the series with its name and facts and the
    // user's mark, and its facts under the verdict, the countries by the names given.
    void AnswerJudged(size_t position, const TMountain& mountain, const QString& shownName,
                      bool right, bool withLine, const std::string& unit,
                      const TCountryNames& names);

private:
    std::function<bool()> shown_;
    QLabel* facts_;
    TMapView* map_;
    std::vector<std::optional<TGeoPoint>> summits_;
    std::string summitsError_;
    std::string listCode_;  // of the quiz set up
};
