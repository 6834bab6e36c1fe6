/*
 * Keeps the state of the map widget and decides what a change makes stale. The list's frame with
 * the zoom over it gives the projection, and ApplyView is where the two are joined; zooms, pans
 * and moves to a place reach it through ChangeView, which drops steps without effect. Changes of
 * marks and names end in Changed, which leaves the map picture alone but has the scene over it
 * laid out and drawn again; code that alters the map itself clears mapDrawn_ too. Explore puts the
 * quiz's marks and view aside and restores them when it is hidden.
 */
#include "ui/map/mapview.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "quiz/location.h"
#include "ui/map/mapaccessible.h"
#include "ui/map/mapdetail.h"
#include "ui/map/maptexts.h"
#include "ui/map/zoombuttons.h"

namespace {

// How far inside the view the user's mark and the summit are shown together.
constexpr double ShowMargin = 30;

// A mountain selected from outside is shown at least this close.
constexpr double SelectedZoom = 4;

}  // namespace

// The projection starts as a copy of the frame, as nothing is zoomed yet. framedSize_ stays an
// invalid size here, so a first resize event frames the map anew unless a call to frame it came
// before.
TMapView::TMapView(QWidget* parent)
    : QWidget(parent),
      detail_(new TDetailedMap(this)),
      frame_(TMapProjection::World(width(), height())),
      projection_(frame_),
      buttons_(new TZoomButtons(this)) {
    TMapAccessible::Install();
    setObjectName(QStringLiteral("pbMap"));
    setAccessibleName(MapTexts::MapName());
    // Qt then erases nothing before a paint, so painting has to cover every pixel of the widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);  // a tooltip goes once the pointer leaves its mark
    setAccessibleDescription(MapTexts::NoMark());
    UpdateFocusPolicy();
    connect(detail_, &TDetailedMap::Ready, this, [this] {
        mapDrawn_ = false;
        update();
    });
    connect(buttons_, &TZoomButtons::ZoomIn, this, [this] { ZoomBy(2); });
    connect(buttons_, &TZoomButtons::ZoomOut, this, [this] { ZoomBy(0.5); });
    connect(buttons_, &TZoomButtons::Fit, this, &TMapView::ResetView);
    buttons_->Place();
}

TMapView::~TMapView() = default;

void TMapView::SetWorldMap(TWorldMap map) {
    map_ = std::move(map);
    plane_ = TPlaneMap();
    countryPlaces_.clear();
    countryOrder_.clear();
    countriesAsked_ = false;
    countryTextWidths_.clear();
    mapDrawn_ = false;
    Changed();
}

void TMapView::SetCountryNames(TCountryNames names) {
    countryNames_ = std::move(names);
    // The widths were measured on the old names. The map picture can stay, since the names are
    // drawn in the scene over it.
    countryTextWidths_.clear();
    Changed();
}

void TMapView::SetDetailFolder(const std::string& folder) {
    detail_->SetFolder(folder);
    ApplyView(zoom_);  // a view close enough already asks for it
}

TMapView::TDetail TMapView::Detail() const {
    // The cast goes by number: TDetail must keep its values in the order of those State() returns.
    return static_cast<TDetail>(detail_->State());
}

void TMapView::FrameWorld() {
    area_.reset();
    // Reframe keeps whatever zoom it finds, so the old list's zoom has to go first.
    zoom_ = {};
    Reframe();
}

void TMapView::FrameArea(std::vector<TGeoPoint> places) {
    area_ = std::move(places);
    zoom_ = {};
    Reframe();
}

void TMapView::Reframe() {
    frame_ = area_ ? TMapProjection::Around(*area_, width(), height())
                   : TMapProjection::World(width(), height());
    // resizeEvent compares with this size to skip needless framing, and reads the old one to find
    // the place at the middle before it calls here.
    framedSize_ = size();
    ApplyView(zoom_);
    // A mark still to be judged that the new frame leaves off the map comes back to its edge,
    // where it can be seen and moved; a judged mark stays what was judged.
    if (pointing_ && mark_) {
        // This needs the projection that ApplyView has just made from the new frame; the old one
        // would judge the mark by its former pixel.
        const TPlanePoint at = projection_.Forward(*mark_);
        if (!PlaceAt({at.X, at.Y})) {
            const QPointF centre(width() / 2.0, height() / 2.0);
            if (const auto place = PlaceAt(LastOnMap(centre, {at.X, at.Y}))) {
                SetMark(place);
            }
        }
    }
}

// Draws afresh even when the zoom is unchanged, because the frame or the widget's size under it
// may be new.
void TMapView::ApplyView(const TMapZoom& zoom) {
    zoom_ = Clamped(zoom, width(), height());
    projection_ = frame_.Zoomed(zoom_);
    mapDrawn_ = false;
    buttons_->Follow(zoom_.Zoom, MaximumZoom);
    if (projection_.PixelsPerDegree() > DetailPixelsPerDegree) {
        detail_->Request();
    }
    Changed();
}

// A view the user's step leaves as it was is not drawn again.
void TMapView::ChangeView(const TMapZoom& zoom) {
    const TMapZoom to = Clamped(zoom, width(), height());
    // Compared after clamping, so a step that the limits turn back into the present view costs no
    // repaint.
    if (to.Zoom != zoom_.Zoom || to.ShiftX != zoom_.ShiftX || to.ShiftY != zoom_.ShiftY) {
        ApplyView(to);
    }
}

void TMapView::ResetView() {
    ChangeView({});
}

void TMapView::SetView(const TMapZoom& zoom) {
    ChangeView(zoom);
}

void TMapView::ZoomAbout(const QPointF& pixel, double factor) {
    ChangeView(::ZoomedAbout(zoom_, {pixel.x(), pixel.y()}, factor, width(), height()));
}

void TMapView::ZoomBy(double factor) {
    ZoomAbout(QPointF(width() / 2.0, height() / 2.0), factor);
}

void TMapView::PanBy(const QPointF& move) {
    ChangeView(Panned(zoom_, move.x(), move.y(), width(), height()));
}

void TMapView::ShowBoth(const TGeoPoint& one, const TGeoPoint& other) {
    // Both places go in as pixels of the unzoomed frame, because the zoom is passed beside them;
    // the projection's pixels would count it twice.
    ChangeView(Showing(zoom_, {frame_.Forward(one), frame_.Forward(other)}, ShowMargin, width(),
                       height()));
}

void TMapView::Changed() {
    hover_.reset();  // of a mark that may be gone
    sceneDrawn_ = false;
    laidOut_ = false;
    selectedPlaced_ = false;
    // This schedules a paint rather than painting, so several changes in a row are drawn once.
    update();
}

void TMapView::ClearMarks() {
    series_.clear();
    asked_.reset();
    seriesEnded_ = false;
    SetMark(std::nullopt);
    // Needed although SetMark calls it too: with no user's mark set, SetMark returns early and the
    // cleared series would stay on the screen.
    Changed();
}

void TMapView::AddSeriesMark(const TSeriesMark& mark) {
    series_.push_back(mark);
    Changed();
}

void TMapView::ShowAsked(const TGeoPoint& summit, const QString& name, bool withLine,
                         double toleranceKm) {
    asked_ = TAsked{summit, name, withLine, toleranceKm};
    if (withLine && mark_) {
        ShowBoth(*mark_, summit);
    }
    Changed();
}

void TMapView::HideAsked() {
    asked_.reset();
    SetMark(std::nullopt);
    Changed();
}

void TMapView::SeriesEnded() {
    seriesEnded_ = true;
    Changed();
}

void TMapView::SetPointing(bool on) {
    pointing_ = on;
    UpdateFocusPolicy();
    setCursor(on ? Qt::CrossCursor : Qt::ArrowCursor);
    Changed();
}

// Tab reaches the map only while it is the answer control or explored; a click gives it the
// focus at any time, for its keys.
void TMapView::UpdateFocusPolicy() {
    setFocusPolicy(pointing_ || exploring_ ? Qt::StrongFocus : Qt::ClickFocus);
}

void TMapView::SetMark(const std::optional<TGeoPoint>& mark) {
    // Once the first test fails, both marks are set or both are empty, so mark_ is read just when
    // it holds a place.
    const bool changed =
        mark.has_value() != mark_.has_value() ||
        (mark && (mark->Latitude != mark_->Latitude || mark->Longitude != mark_->Longitude));
    mark_ = mark;
    if (!changed) {
        return;
    }
    Describe();
    Changed();
    // Sent last, when the mark and its description agree, as a directly connected slot runs at
    // once.
    emit MarkMoved();
}

void TMapView::Describe() {
    QString text;
    if (exploring_) {
        text = selected_ < 0 ? MapTexts::NoSelection()
                             : MapTexts::Selected(explore_[static_cast<size_t>(selected_)].Name,
                                                  explore_[static_cast<size_t>(selected_)].Facts);
    } else {
        text = mark_ ? MapTexts::MarkAt(CoordinatesText(*mark_)) : MapTexts::NoMark();
    }
    if (text == accessibleDescription()) {
        return;
    }
    setAccessibleDescription(text);  // which tells screen readers of the change
}

void TMapView::ShowExplore(std::vector<TExploreMark> marks, const QStringList& classTexts) {
    // A second list shown while exploring replaces the marks but not what was put aside; saving
    // again would overwrite the quiz with explore's own state.
    if (!quizAside_) {
        quizAside_ = TQuizAside{std::move(series_), asked_, mark_, pointing_, seriesEnded_, zoom_};
        series_.clear();
        asked_.reset();
        // Reset directly rather than through SetMark, so that no MarkMoved is sent for a mark that
        // comes back later.
        mark_.reset();
        seriesEnded_ = false;
        SetPointing(false);
        ApplyView({});  // every mountain in view
    }
    exploring_ = true;
    explore_ = std::move(marks);
    classTexts_ = classTexts;
    eastward_.resize(explore_.size());
    std::iota(eastward_.begin(), eastward_.end(), 0);
    // Longitudes 10, -70 and 86 give the order 1, 0, 2. On the same longitude the northern one
    // comes first, and marks at one place keep the list's order.
    std::stable_sort(eastward_.begin(), eastward_.end(), [this](int a, int b) {
        const TGeoPoint& one = explore_[static_cast<size_t>(a)].Place;
        const TGeoPoint& other = explore_[static_cast<size_t>(b)].Place;
        return one.Longitude != other.Longitude ? one.Longitude < other.Longitude
                                                : one.Latitude > other.Latitude;
    });
    // An index into the former list may lie beyond the new one. Set without Select, so
    // SelectionChanged is not sent.
    selected_ = -1;
    UpdateFocusPolicy();
    Describe();
    TellMountainsChanged(*this);
    Changed();
}

void TMapView::HideExplore() {
    exploring_ = false;
    explore_.clear();
    eastward_.clear();
    classTexts_.clear();
    selected_ = -1;
    selectedLabel_.reset();
    if (quizAside_) {
        TQuizAside quiz = std::move(*quizAside_);
        quizAside_.reset();
        series_ = std::move(quiz.Series);
        asked_ = quiz.Asked;
        mark_ = quiz.Mark;
        seriesEnded_ = quiz.SeriesEnded;
        SetPointing(quiz.Pointing);
        // The saved zoom is clamped again and laid over the present frame, which may have changed
        // during explore.
        ApplyView(quiz.View);
    }
    UpdateFocusPolicy();
    Describe();
    TellMountainsChanged(*this);
    Changed();
}

void TMapView::Select(int index) {
    if (index < -1 || index >= static_cast<int>(explore_.size()) || index == selected_) {
        return;
    }
    // Only what the selection covers is painted again: the old one and the new.
    QRegion dirty = SelectionArea();
    selected_ = index;
    if (laidOut_) {
        PlaceSelectedLabel();
        dirty += SelectionArea();
        update(dirty);
    } else {
        // Without a layout there is no place for the label yet, so the whole widget is painted.
        selectedPlaced_ = false;
        update();
    }
    Describe();
    TellSelection(*this, index);
    emit SelectionChanged(index);
}

QRect TMapView::SelectionArea() const {
    if (selected_ < 0 || !selectedPlaced_) {
        return {};
    }
    const double reach = SpriteRadius(TSprite::Selected) + 3;
    const TPlanePoint at = projection_.Forward(explore_[static_cast<size_t>(selected_)].Place);
    QRectF area(QPointF(at.X - reach, at.Y - reach), QSizeF(2 * reach, 2 * reach));
    if (selectedLabel_) {
        area |= selectedLabel_->Box;
    }
    // Rounded outwards and widened by a pixel for soft edges: with a reach of 10 around x = 100.4,
    // the span 90.4 to 110.4 becomes 90 to 111, then 89 to 112.
    return area.toAlignedRect().adjusted(-1, -1, 1, 1);
}

void TMapView::SelectAndCentre(int index) {
    Select(index);
    // Tests the selection, not the index: -1 clears it and leaves the view, while an index out of
    // range keeps the old selection, which is then centred.
    if (selected_ < 0) {
        return;
    }
    const TPlanePoint at = frame_.Forward(explore_[static_cast<size_t>(selected_)].Place);
    // A view at zoom 2 goes to 4, one at 8 stays at 8.
    const TMapZoom closer{std::max(zoom_.Zoom, SelectedZoom), zoom_.ShiftX, zoom_.ShiftY};
    ChangeView(CentredOn(closer, at, width(), height()));
}
