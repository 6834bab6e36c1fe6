// The map panel of the main window: the world map below the quiz controls, the place and the
// facts of each judged mountain, and the location quiz, whose answer is a mark on the map.
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <functional>
#include <map>
#include <utility>

#include "mountaindata/datafiles.h"
#include "mountaindata/datafolder.h"
#include "mountaindata/locations.h"
#include "mountaindata/worldmap.h"
#include "quiz/facts.h"
#include "quiz/location.h"
#include "quiz/quizkinds.h"
#include "ui/main/montara.h"
#include "ui/main/screenreader.h"
#include "ui/map/mapview.h"
#include "ui/toolkit/caption.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/editcolor.h"
#include "ui/toolkit/menuitem.h"
#include "ui/toolkit/qtext.h"
#include "ui/toolkit/screenplace.h"

namespace {

// The quiz controls' strip, as laid out, and the panel below it: the map, a little apart from
// the buttons above it.
constexpr int StripHeight = 285 - 25;
constexpr int MapHeight = 440;
constexpr int MinimumMapHeight = 200;
constexpr int MapGap = 6;

// The panel follows the room its scroll area gives it: on a screen too small for the whole
// window it takes the free height, down to its minimum, below which the window scrolls.
class TMapPanelFitter : public QObject {
public:
    TMapPanelFitter(QObject& parent, std::function<void()> fit)
        : QObject(&parent), fit_(std::move(fit)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize) {
            fit_();
        }
        return false;
    }

private:
    std::function<void()> fit_;
};

QScrollArea& Scroller(QMainWindow& window) {
    return *static_cast<QScrollArea*>(window.centralWidget());
}

}  // namespace

void TfMontara::CreateMapPanel(QWidget& client) {
    laFacts = new QLabel(&client);
    laFacts->setObjectName(QStringLiteral("laFacts"));
    laFacts->setGeometry(10, 222, 905, 22);
    QFont factsFont = laFacts->font();
    factsFont.setPixelSize(15);
    laFacts->setFont(factsFont);
    laFacts->setTextFormat(Qt::PlainText);
    laFacts->hide();

    pbMap = new TMapView(&client);
    QFont mapFont = pbMap->font();
    mapFont.setPixelSize(14);
    mapFont.setBold(true);
    pbMap->setFont(mapFont);
    pbMap->setGeometry(0, StripHeight + MapGap, client.width(), MapHeight - MapGap);
    setTabOrder(btCancel, pbMap);
    Scroller(*this).viewport()->installEventFilter(
        new TMapPanelFitter(*this, [this] { FitMapPanel(); }));
}

int TfMontara::MapPanelHeight() const {
    return mOptionsMap->Checked() ? MapHeight : 0;
}

void TfMontara::FitMapPanel() {
    QScrollArea& scroller = Scroller(*this);
    QWidget& client = *scroller.widget();
    int panel = 0;
    if (mOptionsMap->Checked()) {
        // A hidden window resizes its scroll area only once shown; until then its own height
        // tells the room.
        const int room =
            isVisible() ? scroller.viewport()->height() : height() - menuBar()->height();
        const int free = room - StripHeight;
        panel = std::clamp(free, MinimumMapHeight, MapHeight);
    }
    pbMap->setVisible(panel > 0);
    pbMap->resize(client.width(), std::max(panel - MapGap, 1));
    client.resize(client.width(), StripHeight + panel);
}

// Without the map the window is exactly the strip's size again.
void TfMontara::mOptionsMapClick(QObject*) {
    mOptionsMap->SetChecked(!mOptionsMap->Checked());
    KeepMapShown(mOptionsMap->Checked());
    resize(width(), 285 + MapPanelHeight());
    KeepOnScreen(*this);
    FitMapPanel();
}

void TfMontara::ReadWorld() {
    TWorldMap map;
    ReadWorldMap(map, DataFolder());
    pbMap->SetWorldMap(std::move(map));
}

// A summit is found by the mountain's name without its list mark, so that a mountain of two
// lists has one place.
void TfMontara::ReadSummits() {
    aSummits.assign(aMountains.size(), std::nullopt);
    sLocationsError = "The mountain locations have not been read.";
    TLocations locations;
    try {
        ReadLocations(locations, DataFolder());
    } catch (const std::exception& error) {
        sLocationsError = std::string("The mountain locations could not be read: ") + error.what();
        throw;
    }
    sLocationsError.clear();
    std::map<std::string, TGeoPoint> places;
    for (const TLocation& location : locations) {
        places.emplace(location.Name, location.Summit);
    }
    for (size_t i = 0; i < aMountains.size(); ++i) {
        const auto place = places.find(WithoutTwinMark(aMountains[i].Name));
        if (place != places.end()) {
            aSummits[i] = place->second;
        }
    }
}

bool TfMontara::HasSummit(size_t mountain) const {
    return mountain < aSummits.size() && aSummits[mountain].has_value();
}

void TfMontara::mQuizLocationClick(QObject*) {
    if (!sLocationsError.empty()) {
        Dialogs().MessageBox(WindowCaption,
                             sLocationsError + "\r\nThe location quiz cannot be set up.",
                             TMsgKind::Warning);
        return;
    }
    if (!mOptionsMap->Checked()) {
        mOptionsMapClick(nullptr);  // the map is the answer control
    }
    ChooseQuizKind(LocationKind);
}

// A new quiz forgets the marks and frames its list: the world, or the area of a continent's
// mountains. The map stays shown while it is the answer control.
void TfMontara::MapQuizSetUp() {
    pbMap->ClearMarks();
    pbMap->SetPointing(false);
    laFacts->hide();
    mOptionsMap->SetEnabled(iQuizType != LocationKind);
    if (sList == WorldListCode) {
        pbMap->FrameWorld();
        return;
    }
    std::vector<TGeoPoint> places;
    for (const size_t mountain : aQuizMountains) {
        if (HasSummit(mountain)) {
            places.push_back(*aSummits[mountain]);
        }
    }
    if (places.empty()) {
        pbMap->FrameWorld();
    } else {
        pbMap->FrameArea(std::move(places));
    }
}

void TfMontara::MapSeriesStarts() {
    pbMap->ClearMarks();
}

// Nothing of the place or the facts shows before the answer is judged.
void TfMontara::MapQuestionAsked() {
    pbMap->HideAsked();
    laFacts->hide();
    laFacts->clear();
    if (iQuizType == LocationKind) {
        pbMap->SetPointing(true);
    }
}

bool TfMontara::JudgeLocationAnswer() {
    if (!HasSummit(iAsked)) {
        return false;  // never asked in this kind; there is nothing to judge against
    }
    const TLocationVerdict verdict = JudgeLocation(*aSummits[iAsked], pbMap->Mark(), sList, sUnit);
    edEval->setText(QStr(verdict.Text));
    SetColor(*edEval, verdict.Right ? TColor::Lime : TColor::Red);
    StoreAnswer(verdict.Given, verdict.Correct, verdict.Right);
    if (verdict.Right) {
        ++iCorrect;
    } else {
        aMistakes.push_back({iAsked, StdStr(edName->text()), verdict.Given, verdict.Correct});
    }
    return verdict.Right;
}

void TfMontara::MapAnswerJudged(bool right) {
    pbMap->SetPointing(false);
    if (HasSummit(iAsked)) {
        pbMap->AddSeriesMark(*aSummits[iAsked], right);
        pbMap->ShowAsked(*aSummits[iAsked], edName->text(), iQuizType == LocationKind);
    }
    laFacts->setText(QStr(FactsText(aMountains[iAsked], sUnit)));
    laFacts->show();
    Announce(*laFacts);
}
