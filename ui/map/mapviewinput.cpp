// The map's mouse and keys: zoom, pan, the user's mark, the explore selection, the tooltips.
#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "ui/map/mapview.h"
#include "ui/map/zoombuttons.h"

namespace {

// Arrow steps of the user's mark, in pixels; with Shift the larger one.
constexpr double MarkStep = 4;
constexpr double LargeMarkStep = 24;

// The view follows the mark when it comes this close to an edge.
constexpr double FollowMargin = 16;

// Ctrl with an arrow moves the view by this share of its size.
constexpr double PanShare = 0.2;

QPointF Pixel(const TPlanePoint& point) {
    return {point.X, point.Y};
}

}  // namespace

// On the drawn map: inside the list's frame (all of which the view can show) and, over the
// world, on the Earth.
std::optional<TGeoPoint> TMapView::PlaceAt(const QPointF& pixel) const {
    const TPlanePoint inFrame = zoom_.Inverse({pixel.x(), pixel.y()});
    if (!InView(inFrame)) {
        return std::nullopt;
    }
    return projection_.Inverse({pixel.x(), pixel.y()});
}

bool TMapView::InView(const TPlanePoint& at) const {
    return at.X >= 0 && at.Y >= 0 && at.X <= width() && at.Y <= height();
}

// The frame's rectangle and, over the world, the Earth's outline hold the points where the
// mark may go; the way there is cut to the middle of the rectangle's outer pixels first, then
// halved towards the outline. The point found keeps a hundredth of a pixel from the edge, so
// that the place's own pixel, computed back, is on the map too.
QPointF TMapView::LastOnMap(const QPointF& from, const QPointF& to) const {
    const TPlanePoint low = zoom_.Forward({0, 0});
    const TPlanePoint high =
        zoom_.Forward({static_cast<double>(width()), static_cast<double>(height())});
    const QPointF inside(std::clamp(to.x(), low.X + 0.5, std::max(low.X + 0.5, high.X - 0.5)),
                         std::clamp(to.y(), low.Y + 0.5, std::max(low.Y + 0.5, high.Y - 0.5)));
    if (PlaceAt(inside) || !PlaceAt(from)) {
        return inside;
    }
    double on = 0;
    double off = 1;
    for (int halving = 0; halving < 40; ++halving) {
        const double middle = (on + off) / 2;
        (PlaceAt(from + (inside - from) * middle) ? on : off) = middle;
    }
    const double length = std::hypot(inside.x() - from.x(), inside.y() - from.y());
    return from + (inside - from) * std::max(0.0, on - 0.01 / length);
}

// The first arrow puts the mark in the middle, where it is seen at once; the view follows a
// mark that comes near its edge.
void TMapView::MoveMark(const QPointF& direction, bool large) {
    const QPointF centre(width() / 2.0, height() / 2.0);
    QPointF at = centre;
    if (mark_) {
        const QPointF from = LastOnMap(centre, Pixel(projection_.Forward(*mark_)));
        at = LastOnMap(from, from + direction * (large ? LargeMarkStep : MarkStep));
    }
    const auto place = PlaceAt(at);
    if (!place) {
        return;
    }
    SetMark(place);
    ChangeView(Showing(zoom_, {frame_.Forward(*place)}, FollowMargin, width(), height()));
}

// The explore marks in order from west to east: the next or the one before the selected one
// (from none, the first or the last). false at either end, where Tab leaves the map.
bool TMapView::Step(int by) {
    if (eastward_.empty()) {
        return false;
    }
    const auto at = std::find(eastward_.begin(), eastward_.end(), selected_);
    const int count = static_cast<int>(eastward_.size());
    const int from =
        at == eastward_.end() ? (by > 0 ? -1 : count) : static_cast<int>(at - eastward_.begin());
    const int to = from + by;
    if (to < 0 || to >= count) {
        return false;
    }
    SelectAndShow(eastward_[static_cast<size_t>(to)]);
    return true;
}

void TMapView::SelectAndShow(int index) {
    Select(index);
    if (selected_ >= 0) {
        ChangeView(Showing(zoom_, {frame_.Forward(explore_[static_cast<size_t>(selected_)].Place)},
                           2 * FollowMargin, width(), height()));
    }
}

std::optional<TMapView::THit> TMapView::MarkAt(const QPointF& pixel) const {
    std::optional<THit> found;
    double nearest = 0;
    const auto consider = [&](const TGeoPoint& place, TSprite sprite, int index,
                              const QString& name, const QString& facts) {
        if (name.isEmpty()) {
            return;
        }
        const QPointF at = Pixel(projection_.Forward(place));
        const double distance = std::hypot(at.x() - pixel.x(), at.y() - pixel.y());
        const double radius = SpriteRadius(sprite);
        // On a tie the later mark wins: it is drawn over the earlier.
        if (distance <= radius + 2 && (!found || distance <= nearest)) {
            nearest = distance;
            found = THit{index, place, radius,
                         facts.isEmpty() ? name : name + QLatin1Char('\n') + facts};
        }
    };
    for (const TSeriesMark& mark : series_) {
        consider(mark.Place, TSprite::Right, -1, mark.Name, mark.Facts);
    }
    // The asked mountain is a series mark too, whose facts it then has.
    if (asked_ && !found) {
        consider(asked_->Summit, TSprite::Summit, -1, asked_->Name, {});
    }
    for (size_t i = 0; i < explore_.size(); ++i) {
        consider(explore_[i].Place, TSprite::Class, static_cast<int>(i), explore_[i].Name,
                 explore_[i].Facts);
    }
    return found;
}

QString TMapView::ToolTipAt(const QPointF& pixel) const {
    const auto hit = MarkAt(pixel);
    return hit ? hit->Text : QString();
}

void TMapView::Hover(const std::optional<THit>& hit) {
    if (hit.has_value() == hover_.has_value() && (!hit || hit->Text == hover_->Text)) {
        return;
    }
    // Only the tooltip's box is painted again, the old one and the new.
    QRegion dirty;
    if (hover_) {
        dirty += hoverBox_.toAlignedRect().adjusted(-1, -1, 1, 1);
    }
    hover_ = hit;
    if (hover_) {
        PlaceToolTip();
        dirty += hoverBox_.toAlignedRect().adjusted(-1, -1, 1, 1);
    }
    update(dirty);
}

void TMapView::Click(const QPointF& at) {
    if (pointing_) {
        if (const auto place = projection_.Inverse({at.x(), at.y()})) {
            SetMark(place);
        }
        return;
    }
    const auto hit = MarkAt(at);
    if (exploring_ && hit && hit->Explore >= 0) {
        Select(hit->Explore);
    }
    Hover(hit);
}

void TMapView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    if (pointing_ || exploring_) {
        setFocus(Qt::MouseFocusReason);
    }
    pressedAt_ = event->position();
    draggedTo_ = event->position();
    dragging_ = false;
}

// A press that moves farther than a click may is a drag: it pans the map and sets no mark.
void TMapView::mouseMoveEvent(QMouseEvent* event) {
    if (hover_) {
        const QPointF at = Pixel(projection_.Forward(hover_->Place));
        const QPointF off = event->position() - at;
        if (std::hypot(off.x(), off.y()) > hover_->Radius + 4) {
            Hover(std::nullopt);  // the pointer left the mark
        }
    }
    if (!pressedAt_ || !(event->buttons() & Qt::LeftButton)) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    const QPointF at = event->position();
    if (!dragging_ && (at - *pressedAt_).manhattanLength() >= QApplication::startDragDistance()) {
        dragging_ = true;
        setCursor(Qt::ClosedHandCursor);
    }
    if (dragging_) {
        PanBy(at - draggedTo_);
        draggedTo_ = at;
    }
}

void TMapView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressedAt_) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    const QPointF at = *pressedAt_;
    const bool click = !dragging_;
    pressedAt_.reset();
    dragging_ = false;
    setCursor(pointing_ ? Qt::CrossCursor : Qt::ArrowCursor);
    if (click) {
        Click(at);
    }
}

void TMapView::leaveEvent(QEvent* event) {
    Hover(std::nullopt);
    QWidget::leaveEvent(event);
}

void TMapView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        ZoomAbout(event->position(), 2);
    }
}

// A notch of the wheel zooms by the square root of two about the pointer.
void TMapView::wheelEvent(QWheelEvent* event) {
    const double notches = event->angleDelta().y() / 120.0;
    if (notches == 0) {
        event->ignore();
        return;
    }
    ZoomAbout(event->position(), std::pow(2.0, notches / 2));
}

void TMapView::keyPressEvent(QKeyEvent* event) {
    QPointF direction;
    switch (event->key()) {
        case Qt::Key_Plus:
        case Qt::Key_Equal:
            ZoomBy(2);
            return;
        case Qt::Key_Minus:
            ZoomBy(0.5);
            return;
        case Qt::Key_0:
            ResetView();
            return;
        case Qt::Key_Left:
            direction = {-1, 0};
            break;
        case Qt::Key_Right:
            direction = {1, 0};
            break;
        case Qt::Key_Up:
            direction = {0, -1};
            break;
        case Qt::Key_Down:
            direction = {0, 1};
            break;
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    const bool control = event->modifiers() & Qt::ControlModifier;
    if (pointing_ && !control) {
        MoveMark(direction, event->modifiers() & Qt::ShiftModifier);
    } else if (exploring_ && !control) {
        Step(direction.x() + direction.y() > 0 ? 1 : -1);
    } else {
        // What lies beyond the edge comes into view: the map moves the other way.
        PanBy(-QPointF(direction.x() * width(), direction.y() * height()) * PanShare);
    }
}

bool TMapView::focusNextPrevChild(bool next) {
    if (exploring_ && hasFocus() && Step(next ? 1 : -1)) {
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

// Tab into the explored map selects its first mountain, Shift+Tab its last, so that the focus
// always lands on one.
void TMapView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    if (exploring_ && selected_ < 0 && !eastward_.empty()) {
        if (event->reason() == Qt::TabFocusReason) {
            Select(eastward_.front());
        } else if (event->reason() == Qt::BacktabFocusReason) {
            Select(eastward_.back());
        }
    }
    update();
}

void TMapView::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void TMapView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    buttons_->Place();
    if (framedSize_ == size()) {
        return;  // framed at this size already (a hidden widget is told of its size late)
    }
    // A zoomed view keeps its zoom and the place at its middle.
    const bool zoomed = zoom_.Zoom > 1;
    const auto middle =
        projection_.Inverse({framedSize_.width() / 2.0, framedSize_.height() / 2.0});
    Reframe();
    if (zoomed && middle) {
        ChangeView(CentredOn(zoom_, frame_.Forward(*middle), width(), height()));
    }
}

void TMapView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) {
        mapDrawn_ = false;
        sprites_.Forget();
        Changed();
    } else if (event->type() == QEvent::FontChange) {
        countryTextWidths_.clear();
        fonts_.clear();
        Changed();
    }
    QWidget::changeEvent(event);
}

bool TMapView::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        // Drawn on the map itself, beside the mark and inside the view, rather than in a window
        // of its own: it costs a repaint, where a tooltip window costs two.
        const auto hit = MarkAt(static_cast<QHelpEvent*>(event)->pos());
        Hover(hit);
        event->setAccepted(hit.has_value());
        return true;
    }
    // On a screen of another pixel ratio the pictures are drawn again (see Fits) at once.
    if (event->type() == QEvent::ScreenChangeInternal
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
        || event->type() == QEvent::DevicePixelRatioChange
#endif
    ) {
        update();
    }
    return QWidget::event(event);
}
