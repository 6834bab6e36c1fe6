#include "ui/main/mappanel.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QScrollArea>
#include <algorithm>
#include <map>
#include <utility>

#include "mountaindata/datafiles.h"
#include "quiz/facts.h"
#include "ui/main/screenreader.h"
#include "ui/map/mapview.h"
#include "ui/toolkit/errorwording.h"
#include "ui/toolkit/eventwatch.h"
#include "ui/toolkit/qtext.h"

namespace {

std::string NotRead() {
    return StdStr(
        QCoreApplication::translate("TMapPanel", "The mountain locations have not been read."));
}

// On a screen too small for the whole window the panel takes the free height, down to its
// minimum, below which the window scrolls. The map stands a little apart from the buttons.
constexpr int MinimumHeight = 200;
constexpr int Gap = 6;

QScrollArea& Scroller(QMainWindow& window) {
    return *static_cast<QScrollArea*>(window.centralWidget());
}

}  // namespace

TMapPanel::TMapPanel(QMainWindow& window, QWidget& client, std::function<bool()> shown)
    : window_(window), client_(client), shown_(std::move(shown)), summitsError_(NotRead()) {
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
    fitting_ = std::make_unique<TEventWatch>(nullptr, [this](QObject&, QEvent& event) {
        if (event.type() == QEvent::Resize) {
            Fit();
        }
        return false;
    });
    fitting_->Watch(*Scroller(window).viewport());
}

TMapPanel::~TMapPanel() = default;

int TMapPanel::Height() const {
    return shown_() ? FullHeight : 0;
}

void TMapPanel::Fit() {
    int panel = 0;
    if (shown_()) {
        // A hidden window resizes its scroll area only once shown; until then its own height
        // tells the room.
        const int room = window_.isVisible() ? Scroller(window_).viewport()->height()
                                             : window_.height() - window_.menuBar()->height();
        panel = std::clamp(room - StripHeight, MinimumHeight, FullHeight);
    }
    map_->setVisible(panel > 0);
    map_->resize(client_.width(), std::max(panel - Gap, 1));
    client_.resize(client_.width(), StripHeight + panel);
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
            throw;
        }
    }
    summitsError_.clear();
    std::map<std::string, TGeoPoint> byName;
    for (const TLocation& location : places) {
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
    map_->SetPointing(false);
    const QString facts = QStr(FactsText(mountain, unit, names));
    if (HasSummit(position)) {
        const std::optional<TGeoPoint> cross = withLine ? map_->Mark() : std::nullopt;
        map_->AddSeriesMark({*summits_[position], right, shownName, facts, cross});
        map_->ShowAsked(*summits_[position], shownName, withLine,
                        withLine ? LocationToleranceKm(listCode_) : 0);
    }
    facts_->setText(facts);
    facts_->show();
    Announce(*facts_);
}
