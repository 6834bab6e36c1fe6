/*
 * Turns the events of a quiz into what the map and the facts line show, and judges the user's mark
 * against a summit. Everything about places rests on one table of summits, indexed like the
 * mountain table and filled by PlaceSummits; until then no mountain has a summit. QuizSetUp must
 * come before AnswerJudged, which takes the circle's tolerance from the list code kept there.
 * Pointing is switched on by a question and off again by the judged answer or a new quiz.
 */
#include "ui/main/mappanel.h"

#include <QCoreApplication>
#include <QLabel>
#include <QRect>
#include <algorithm>
#include <map>
#include <utility>

#include "mountaindata/datafiles.h"
#include "quiz/facts.h"
#include "ui/main/screenreader.h"
#include "ui/map/mapview.h"
#include "ui/toolkit/errorwording.h"
#include "ui/toolkit/qtext.h"

namespace {

// A function and not a constant, so that the text is translated at the time of each call.
std::string NotRead() {
    return StdStr(
        QCoreApplication::translate("TMapPanel", "The mountain locations have not been read."));
}

// The map stands a little apart from the buttons.
constexpr int Gap = 6;

}  // namespace

// Both widgets are children of the client area, which deletes them; the panel only keeps pointers.
// Until PlaceSummits runs, the error text already says why there are no summits.
TMapPanel::TMapPanel(QWidget& client, std::function<bool()> shown)
    : shown_(std::move(shown)), summitsError_(NotRead()) {
    facts_ = new QLabel(&client);
    facts_->setObjectName(QStringLiteral("laFacts"));
    facts_->setGeometry(10, 222, 905, 22);
    QFont factsFont = facts_->font();
    factsFont.setPixelSize(15);
    facts_->setFont(factsFont);
    facts_->setTextFormat(Qt::PlainText);
    facts_->hide();

    map_ = new TMapView(&client);
    QFont mapFont = map_->font();
    mapFont.setPixelSize(14);
    mapFont.setBold(true);
    map_->setFont(mapFont);
    map_->setGeometry(0, StripHeight + Gap, client.width(), FullHeight - Gap);
}

TMapPanel::~TMapPanel() = default;

int TMapPanel::Height() const {
    return shown_() ? FullHeight : 0;
}

void TMapPanel::Place(int stripHeight, int width, int height) {
    map_->setVisible(height > 0);
    // At a height of 0 the subtraction gives -6, so the hidden map keeps a height of 1; a height
    // of 200 leaves it 194.
    map_->setGeometry(0, stripHeight + Gap, width, std::max(height - Gap, 1));
}

QRect TMapPanel::MarksOnScreen() const {
    if (!map_->isVisible()) {
        return QRect();
    }
    std::vector<TGeoPoint> places;
    for (const TMapView::TSeriesMark& mark : map_->SeriesMarks()) {
        places.push_back(mark.Place);
    }
    if (map_->Asked()) {
        places.push_back(map_->Asked()->Summit);
    }
    if (map_->Mark()) {
        places.push_back(*map_->Mark());
    }
    // A symbol is drawn about its place, and the asked mountain's name beside it.
    constexpr int Symbol = 12;
    constexpr int Name = 160;
    // Starts as a null rectangle, which a union ignores, so the first place alone sets the bounds.
    // Each place adds a square of 25 pixels: its own pixel and 12 on every side.
    QRect marks;
    for (const TGeoPoint& place : places) {
        const TPlanePoint pixel = map_->Projection().Forward(place);
        const QPoint at(static_cast<int>(pixel.X), static_cast<int>(pixel.Y));
        marks |= QRect(at, at).adjusted(-Symbol, -Symbol, Symbol, Symbol);
    }
    if (map_->Asked()) {
        const TPlanePoint pixel = map_->Projection().Forward(map_->Asked()->Summit);
        const QPoint at(static_cast<int>(pixel.X), static_cast<int>(pixel.Y));
        // The name may stand on either side, so the room reaches 160 pixels left and right, 24 up
        // and 12 down.
        marks |= QRect(at, at).adjusted(-Name, -Symbol * 2, Name, Symbol);
    }
    // Places outside the part of the map in view do not count, which can leave nothing.
    marks &= map_->rect();
    if (marks.isEmpty()) {
        return QRect();
    }
    return marks.translated(map_->mapToGlobal(QPoint(0, 0)));
}

void TMapPanel::SetWorld(TWorldMap world, const std::string& folder) {
    map_->SetWorldMap(std::move(world));
    map_->SetDetailFolder(folder);
}

void TMapPanel::NameCountries(const TCountryCodes& codes, const std::string& language) {
    map_->SetCountryNames(TCountryNames(codes, language));
}

void TMapPanel::PlaceSummits(const TMountains& mountains, const TLocations& places,
                             std::exception_ptr readError) {
    // Done before the error is looked at, so that after a failed reading every mountain is without
    // a summit and none keeps an old one.
    summits_.assign(mountains.size(), std::nullopt);
    summitsError_ = NotRead();
    if (readError) {
        try {
            std::rethrow_exception(readError);
        } catch (const std::exception& error) {
            //: Why there is no location quiz: %1 is the error that stopped reading the locations.
            summitsError_ = StdStr(QCoreApplication::translate(
                                       "TMapPanel", "The mountain locations could not be read: %1")
                                       .arg(QStr(ErrorMessage(error))));
            // Passed on once its wording is kept, so that the caller can report it too. An
            // exception of another type skips this handler and leaves the general text in place.
            throw;
        }
    }
    summitsError_.clear();
    std::map<std::string, TGeoPoint> byName;
    for (const TLocation& location : places) {
        // Of several places with one name the first is kept, as emplace does not overwrite.
        byName.emplace(location.Name, location.Summit);
    }
    for (size_t i = 0; i < mountains.size(); ++i) {
        const auto place = byName.find(WithoutTwinMark(mountains[i].Name));
        if (place != byName.end()) {
            summits_[i] = place->second;
        }
    }
}

bool TMapPanel::HasSummit(size_t mountain) const {
    // The range check also covers the time before PlaceSummits, when the table is empty. Ask this
    // before taking a summit out of the table.
    return mountain < summits_.size() && summits_[mountain].has_value();
}

void TMapPanel::QuizSetUp(const std::string& listCode, const TQuizList& quizList) {
    listCode_ = listCode;
    map_->ClearMarks();
    map_->SetPointing(false);
    facts_->hide();
    if (listCode == WorldListCode) {
        map_->FrameWorld();
        return;
    }
    std::vector<TGeoPoint> places;
    for (const size_t mountain : quizList) {
        if (HasSummit(mountain)) {
            places.push_back(*summits_[mountain]);
        }
    }
    // Without a single known summit there is no area to frame.
    if (places.empty()) {
        map_->FrameWorld();
    } else {
        map_->FrameArea(std::move(places));
    }
}

void TMapPanel::SeriesStarts() {
    map_->ClearMarks();
}

void TMapPanel::SeriesEnds() {
    map_->SeriesEnded();
}

void TMapPanel::QuestionAsked(bool pointing) {
    map_->HideAsked();
    map_->ResetView();
    facts_->hide();
    facts_->clear();
    // False does not switch pointing off; that was done by QuizSetUp or the last AnswerJudged.
    if (pointing) {
        map_->SetPointing(true);
    }
}

std::optional<TLocationVerdict> TMapPanel::JudgeMark(size_t mountain, const std::string& listCode,
                                                     const std::string& unit) const {
    if (!HasSummit(mountain)) {
        return std::nullopt;
    }
    return JudgeLocation(*summits_[mountain], map_->Mark(), listCode, unit);
}

void TMapPanel::AnswerJudged(size_t position, const TMountain& mountain, const QString& shownName,
                             bool right, bool withLine, const std::string& unit,
                             const TCountryNames& names) {
    // Comes first, so that the mark just judged can no longer be moved by pointing.
    map_->SetPointing(false);
    const QString facts = QStr(FactsText(mountain, unit, names));
    if (HasSummit(position)) {
        // Only a question answered on the map passes on the user's mark; otherwise the series mark
        // has no cross and the circle below gets a tolerance of 0.
        const std::optional<TGeoPoint> cross = withLine ? map_->Mark() : std::nullopt;
        map_->AddSeriesMark({*summits_[position], right, shownName, facts, cross});
        map_->ShowAsked(*summits_[position], shownName, withLine,
                        withLine ? LocationToleranceKm(listCode_) : 0);
    }
    // The facts appear for a mountain without a summit too, and are set before they are announced.
    facts_->setText(facts);
    facts_->show();
    Announce(*facts_);
}
