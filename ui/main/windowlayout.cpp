#include "ui/main/windowlayout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <algorithm>
#include <utility>

#include "ui/main/mappanel.h"
#include "ui/main/montara.h"
#include "ui/map/mapview.h"
#include "ui/toolkit/eventwatch.h"

namespace {

constexpr int Margin = 10;
constexpr int Gap = 8;
// The two rows: the controls of the answer stand under the name, their labels at the left;
// the country boxes three to a row as wide apart as in one row; the evaluation below.
constexpr int NameColumn = 93;
constexpr int NameTop = 38;
constexpr int AnswerTop = 72;
constexpr int LabelDrop = 4;  // a label's text in line with its control's
constexpr int BoxStep = 175;
constexpr int BoxRowStep = 26;
constexpr int EvaluationTop = 130;
constexpr int ButtonGap = 28;

// Where a control follows its label in the answer row.
int After(const QLabel& label) {
    return std::max(NameColumn, Margin + label.width() + Gap);
}

}  // namespace

TWindowLayout::TWindowLayout(TfMontara& window, QScrollArea& scroller, TMapPanel& panel,
                             QWidget& beside, std::function<bool()> shown)
    : window_(window),
      scroller_(scroller),
      panel_(panel),
      beside_(beside),
      shown_(std::move(shown)),
      stripHeight_(TMapPanel::StripHeight) {
    for (QWidget* control : scroller.widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control != &panel.Map() && control != &beside) {
            strip_.push_back({control, control->geometry()});
        }
    }
    fitting_ = std::make_unique<TEventWatch>(nullptr, [this](QObject&, QEvent& event) {
        if (event.type() == QEvent::Resize) {
            Fit();
        }
        return false;
    });
    fitting_->Watch(*scroller.viewport());
}

TWindowLayout::~TWindowLayout() = default;

int TWindowLayout::WindowHeight(bool withMap) const {
    return window_.menuBar()->height() + stripHeight_ + (withMap ? TMapPanel::FullHeight : 0);
}

void TWindowLayout::Fit() {
    // A hidden window resizes its scroll area only once shown; until then its own size tells
    // the room. The strip is chosen by the whole width, so that a vertical scroll bar in a
    // short window does not turn the layout into two rows.
    const bool visible = window_.isVisible();
    const QSize room = visible
                           ? scroller_.viewport()->size()
                           : QSize(window_.width(), window_.height() - window_.menuBar()->height());
    const bool twoRows = (visible ? scroller_.width() : room.width()) < StripWidth;
    const int width = std::max(room.width(), twoRows ? TwoRowsWidth() : StripWidth);
    LayOutStrip(width);
    const bool shown = shown_();
    const int panel = shown ? std::max(room.height() - stripHeight_, TMapPanel::MinimumHeight) : 0;
    PlacePanel(width, panel);
    scroller_.widget()->resize(width, stripHeight_ + panel);
    // Without the map the window is the strip alone, however the user sizes it.
    if (!shown) {
        window_.setFixedHeight(WindowHeight(false));
    } else if (window_.maximumHeight() != QWIDGETSIZE_MAX) {
        window_.setMinimumHeight(0);
        window_.setMaximumHeight(QWIDGETSIZE_MAX);
    }
}

void TWindowLayout::ShowBeside(bool shown) {
    besideShown_ = shown;
    Fit();
}

// What stands beside the map takes two fifths of the width, within reason.
void TWindowLayout::PlacePanel(int width, int height) {
    if (!besideShown_ || height == 0) {
        panel_.Place(stripHeight_, width, height);
        return;
    }
    const int besideWidth = std::clamp(width * 2 / 5, 320, 640);
    const int mapWidth = width - besideWidth - Gap;
    panel_.Place(stripHeight_, mapWidth, height);
    const QRect map = panel_.Map().geometry();
    beside_.setGeometry(mapWidth + Gap, map.top(), besideWidth, map.height());
}

void TWindowLayout::LayOutStrip(int width) {
    twoRows_ = width < StripWidth;
    window_.laFacts->setWordWrap(twoRows_);
    if (twoRows_) {
        LayOutTwoRows(width);
        return;
    }
    for (const TPlace& place : strip_) {
        place.Control->setGeometry(place.Geometry);
    }
    stripHeight_ = TMapPanel::StripHeight;
}

void TWindowLayout::LayOutTwoRows(int width) {
    TfMontara& w = window_;
    w.stTitle->setGeometry(Margin, 4, width - 2 * Margin, 30);
    w.Label1->move(Margin, NameTop + LabelDrop);
    w.edName->move(NameColumn, NameTop);

    for (QLabel* label : {w.laElevation, w.laRegion, w.laContinent, w.laCountries, w.laSearch}) {
        label->move(Margin, AnswerTop + LabelDrop);
    }
    w.cobElevation->move(After(*w.laElevation), AnswerTop);
    w.laUElevation->move(w.cobElevation->geometry().right() + 1 + 5, AnswerTop + LabelDrop);
    w.cobRegion->move(After(*w.laRegion), AnswerTop);
    w.edRegion->move(After(*w.laRegion), AnswerTop);
    w.cobContinent->move(After(*w.laContinent), AnswerTop);
    w.edSearch->move(After(*w.laSearch), AnswerTop);
    QCheckBox* boxes[] = {w.cbCountry1, w.cbCountry2, w.cbCountry3, w.cbCountry4, w.cbCountry5};
    for (int i = 0; i < 5; ++i) {
        boxes[i]->move(After(*w.laCountries) + BoxStep * (i % 3),
                       AnswerTop + 2 + BoxRowStep * (i / 3));
    }

    // The grid at the right under its label; the verdict, the facts and the buttons at the
    // left, the main button at the right end of the verdict.
    w.laEval->move(width - Margin - w.laEval->width(), EvaluationTop);
    w.sgEval->move(width - Margin - w.sgEval->width(), EvaluationTop + 26);
    const int column = w.laEval->x() - Gap - Margin;
    w.edEval->setGeometry(Margin, EvaluationTop, column, w.edEval->height());
    constexpr int FactsLines = 40;
    w.laFacts->setGeometry(Margin, EvaluationTop + 32, column, FactsLines);
    const int buttons = w.laFacts->geometry().bottom() + 1 + 6;
    w.btQuestion->move(Margin + column - w.btQuestion->width(), buttons);
    w.btCancel->move(w.btQuestion->x() - ButtonGap - w.btCancel->width(), buttons);
    stripHeight_ = std::max(w.sgEval->geometry().bottom(), w.btQuestion->geometry().bottom()) + 5;
}

int TWindowLayout::TwoRowsWidth() const {
    const TfMontara& w = window_;
    const int rights[] = {
        NameColumn + w.edName->width(),
        After(*w.laElevation) + w.cobElevation->width() + 5 + w.laUElevation->width(),
        After(*w.laRegion) + std::max(w.cobRegion->width(), w.edRegion->width()),
        After(*w.laContinent) + w.cobContinent->width(),
        After(*w.laSearch) + w.edSearch->width(),
        After(*w.laCountries) + 2 * BoxStep + w.cbCountry3->maximumWidth(),
        Margin + w.btCancel->width() + ButtonGap + w.btQuestion->width() + Gap + w.laEval->width(),
    };
    return *std::max_element(std::begin(rights), std::end(rights)) + Margin;
}
