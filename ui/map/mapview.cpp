#include "ui/map/mapview.h"

#include <QAccessible>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <utility>

#include "mountaindata/mapgeometry.h"
#include "quiz/location.h"
#include "ui/toolkit/qtext.h"

namespace {

// Arrow steps of the user's mark, in pixels; with Shift the larger one.
constexpr double Step = 4;
constexpr double LargeStep = 24;

// Half the width of the asked mountain's triangle.
constexpr double SummitSize = 8;

// Calm colours, chosen for the palette's lightness so that land and water read on both.
struct TMapColors {
    QColor Water, Land, Border, Text, Halo, Mark, Asked, Right, False;
};

TMapColors ColorsFor(const QPalette& palette) {
    if (palette.color(QPalette::Window).lightness() < 128) {
        return {QColor(0x1a, 0x2a, 0x3a), QColor(0x3d, 0x42, 0x36),      QColor(0x6f, 0x75, 0x66),
                QColor(0xf2, 0xf2, 0xf2), QColor(0x10, 0x14, 0x18, 200), QColor(0x9c, 0xc2, 0xff),
                QColor(0xff, 0xb3, 0x3b), QColor(0x4c, 0xd0, 0x6a),      QColor(0xff, 0x5f, 0x57)};
    }
    return {QColor(0xc6, 0xdb, 0xea), QColor(0xef, 0xeb, 0xdd),      QColor(0x9b, 0x97, 0x86),
            QColor(0x1a, 0x1a, 0x1a), QColor(0xff, 0xff, 0xff, 210), QColor(0x1b, 0x3f, 0xb8),
            QColor(0xc2, 0x5e, 0x00), QColor(0x1e, 0x8c, 0x3a),      QColor(0xcc, 0x1f, 0x1f)};
}

QPointF Pixel(const TMapProjection& projection, const TGeoPoint& place) {
    const TPlanePoint point = projection.Forward(place);
    return {point.X, point.Y};
}

QString MarkDescription(const std::optional<TGeoPoint>& mark) {
    return mark ? QStr("Mark at " + CoordinatesText(*mark)) : QStringLiteral("No mark set");
}

}  // namespace

std::vector<QLineF> LineOnMap(const TMapProjection& projection, const TGeoPoint& from,
                              const TGeoPoint& to) {
    const QPointF start = Pixel(projection, from);
    const QPointF end = Pixel(projection, to);
    // The places on the short way, latitude and longitude in proportion. A ring of two places
    // runs on over the map's edge, where the second alone is drawn at the other side: the way
    // crosses the edge where the two part.
    const double east = WrappedLongitude(to.Longitude - from.Longitude);
    const auto along = [&](double share) {
        return TGeoPoint{from.Latitude + share * (to.Latitude - from.Latitude),
                         from.Longitude + share * east};
    };
    const auto onward = [&](const TGeoPoint& first, const TGeoPoint& place) {
        const TPlanePoint point = projection.Ring({first, place})[1];
        return QPointF(point.X, point.Y);
    };
    const auto crossed = [&](double share) {
        const QPointF gap = onward(from, along(share)) - Pixel(projection, along(share));
        return std::abs(gap.x()) + std::abs(gap.y()) > 1;
    };
    if (!crossed(1)) {
        return {QLineF(start, end)};
    }
    double before = 0;
    double after = 1;
    for (int halving = 0; halving < 50; ++halving) {
        const double middle = (before + after) / 2;
        (crossed(middle) ? after : before) = middle;
    }
    const TGeoPoint edge = along(before);
    return {QLineF(start, onward(from, edge)), QLineF(onward(to, edge), end)};
}

TMapView::TMapView(QWidget* parent)
    : QWidget(parent), projection_(TMapProjection::World(width(), height())) {
    setObjectName(QStringLiteral("pbMap"));
    setAccessibleName(QStringLiteral("Map"));
    setAccessibleDescription(MarkDescription(mark_));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TMapView::SetWorldMap(TWorldMap map) {
    map_ = std::move(map);
    holes_.clear();
    std::vector<size_t> withHoles;
    std::vector<size_t> without;
    for (size_t c = 0; c < map_.size(); ++c) {
        holes_.push_back(HolesOf(map_[c]));
        const auto& holes = holes_.back();
        (std::find(holes.begin(), holes.end(), true) != holes.end() ? withHoles : without)
            .push_back(c);
    }
    order_ = std::move(withHoles);
    order_.insert(order_.end(), without.begin(), without.end());
    cache_ = QPixmap();
    update();
}

void TMapView::FrameWorld() {
    area_.reset();
    Reframe();
}

void TMapView::FrameArea(std::vector<TGeoPoint> places) {
    area_ = std::move(places);
    Reframe();
}

void TMapView::Reframe() {
    projection_ = area_ ? TMapProjection::Around(*area_, width(), height())
                        : TMapProjection::World(width(), height());
    cache_ = QPixmap();
    // A mark still to be judged that the new frame leaves off the map comes back to its edge,
    // where it can be seen and moved; a judged mark stays what was judged.
    if (pointing_ && mark_ && !PlaceAt(Pixel(projection_, *mark_))) {
        if (const auto place =
                PlaceAt(LastOnMap({width() / 2.0, height() / 2.0}, Pixel(projection_, *mark_)))) {
            SetMark(place);
        }
    }
    update();
}

void TMapView::ClearMarks() {
    series_.clear();
    asked_.reset();
    SetMark(std::nullopt);
    update();
}

void TMapView::AddSeriesMark(const TGeoPoint& place, bool right) {
    series_.push_back({place, right});
    update();
}

void TMapView::ShowAsked(const TGeoPoint& summit, const QString& name, bool withLine) {
    asked_ = TAsked{summit, name, withLine};
    update();
}

void TMapView::HideAsked() {
    asked_.reset();
    SetMark(std::nullopt);
    update();
}

void TMapView::SetPointing(bool on) {
    pointing_ = on;
    setFocusPolicy(on ? Qt::StrongFocus : Qt::NoFocus);
    setCursor(on ? Qt::CrossCursor : Qt::ArrowCursor);
}

void TMapView::SetMark(const std::optional<TGeoPoint>& mark) {
    const bool changed =
        mark.has_value() != mark_.has_value() ||
        (mark && (mark->Latitude != mark_->Latitude || mark->Longitude != mark_->Longitude));
    mark_ = mark;
    if (!changed) {
        return;
    }
    setAccessibleDescription(MarkDescription(mark_));
    QAccessibleEvent event(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
    update();
    emit MarkMoved();
}

void TMapView::mousePressEvent(QMouseEvent* event) {
    if (!pointing_ || event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    const QPointF at = event->position();
    if (const auto place = projection_.Inverse({at.x(), at.y()})) {
        SetMark(place);
    }
}

void TMapView::keyPressEvent(QKeyEvent* event) {
    QPointF move;
    switch (event->key()) {
        case Qt::Key_Left:
            move = {-1, 0};
            break;
        case Qt::Key_Right:
            move = {1, 0};
            break;
        case Qt::Key_Up:
            move = {0, -1};
            break;
        case Qt::Key_Down:
            move = {0, 1};
            break;
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    if (!pointing_) {
        QWidget::keyPressEvent(event);
        return;
    }
    // The first arrow puts the mark in the middle, where it is seen at once.
    const QPointF centre(width() / 2.0, height() / 2.0);
    QPointF at = centre;
    if (mark_) {
        const double step = (event->modifiers() & Qt::ShiftModifier) ? LargeStep : Step;
        const QPointF from = LastOnMap(centre, Pixel(projection_, *mark_));
        at = LastOnMap(from, from + move * step);
    }
    if (const auto place = PlaceAt(at)) {
        SetMark(place);
    }
}

std::optional<TGeoPoint> TMapView::PlaceAt(const QPointF& pixel) const {
    if (pixel.x() < 0 || pixel.y() < 0 || pixel.x() > width() || pixel.y() > height()) {
        return std::nullopt;
    }
    return projection_.Inverse({pixel.x(), pixel.y()});
}

// The map's rectangle and, over the world, the Earth's outline hold the points where the mark
// may go; the way there is cut to the middle of the rectangle's outer pixels first, then halved
// towards the outline. The point found keeps a hundredth of a pixel from the edge, so that the
// place's own pixel, computed back, is on the map too.
QPointF TMapView::LastOnMap(const QPointF& from, const QPointF& to) const {
    const QPointF inside(std::clamp(to.x(), 0.5, std::max(0.5, width() - 0.5)),
                         std::clamp(to.y(), 0.5, std::max(0.5, height() - 0.5)));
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

void TMapView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void TMapView::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void TMapView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Reframe();
}

void TMapView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) {
        cache_ = QPixmap();
        sprites_ = {};
        update();
    }
    QWidget::changeEvent(event);
}

bool TMapView::event(QEvent* event) {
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

// A picture drawn for this widget is used while it has the widget's pixel ratio; a ratio can
// change without any event (a screen's own ratio, in Qt before 6.6).
bool TMapView::Fits(const QPixmap& picture, const QSize& size) const {
    return !picture.isNull() && picture.devicePixelRatio() == devicePixelRatioF() &&
           picture.deviceIndependentSize().toSize() == size;
}

void TMapView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Paint(painter);
}

void TMapView::Paint(QPainter& painter) {
    if (!Fits(cache_, size())) {
        const qreal ratio = devicePixelRatioF();
        cache_ = QPixmap(size() * ratio);
        cache_.setDevicePixelRatio(ratio);
        QPainter cachePainter(&cache_);
        DrawMap(cachePainter);
    }
    painter.drawPixmap(0, 0, cache_);
    DrawMarks(painter);
    if (hasFocus()) {
        // Where the arrow keys go: the map is framed while it has the keyboard focus.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

void TMapView::DrawMap(QPainter& painter) const {
    const TMapColors colors = ColorsFor(palette());
    const QRectF view = rect();
    painter.fillRect(view, colors.Water);
    if (map_.empty()) {
        painter.setPen(colors.Text);
        painter.drawText(view, Qt::AlignCenter, QStringLiteral("The world map could not be read."));
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colors.Border, 0.8));
    QPolygonF polygon;
    for (const size_t c : order_) {
        const TMapCountry& country = map_[c];
        // The land first, then the holes in it.
        for (const bool holes : {false, true}) {
            painter.setBrush(holes ? colors.Water : colors.Land);
            for (size_t r = 0; r < country.Rings.size(); ++r) {
                if (holes_[c][r] != holes) {
                    continue;
                }
                polygon.clear();
                for (const TPlanePoint& point : projection_.Ring(country.Rings[r])) {
                    polygon.append(QPointF(point.X, point.Y));
                }
                if (polygon.boundingRect().intersects(view)) {
                    painter.drawPolygon(polygon);
                }
            }
        }
    }
}

// A mark is drawn once into a small picture of its own (antialiased outlines cost far more
// than copying), and each repaint copies it into place.
const QPixmap& TMapView::Sprite(TSprite sprite) const {
    constexpr int Side = 22;
    QPixmap& picture = sprites_[static_cast<size_t>(sprite)];
    if (Fits(picture, QSize(Side, Side))) {
        return picture;
    }
    const qreal ratio = devicePixelRatioF();
    picture = QPixmap(QSize(Side, Side) * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(Side / 2.0, Side / 2.0);
    const TMapColors colors = ColorsFor(palette());
    switch (sprite) {
        case TSprite::Right:
        case TSprite::False:
            painter.setPen(QPen(colors.Halo, 1.5));
            painter.setBrush(sprite == TSprite::Right ? colors.Right : colors.False);
            painter.drawEllipse(QPointF(0, 0), 4.5, 4.5);
            break;
        case TSprite::Cross: {
            constexpr double Arm = 7;
            for (const auto& [pen, width] : {std::pair{colors.Halo, 5.0}, {colors.Mark, 2.5}}) {
                painter.setPen(QPen(pen, width, Qt::SolidLine, Qt::RoundCap));
                painter.drawLine(QPointF(-Arm, -Arm), QPointF(Arm, Arm));
                painter.drawLine(QPointF(-Arm, Arm), QPointF(Arm, -Arm));
            }
            break;
        }
        case TSprite::Summit:
            painter.setPen(QPen(colors.Halo, 1.5));
            painter.setBrush(colors.Asked);
            painter.drawPolygon(QPolygonF(
                {QPointF(0, -SummitSize), QPointF(SummitSize, 6), QPointF(-SummitSize, 6)}));
            break;
    }
    return picture;
}

void TMapView::DrawSprite(QPainter& painter, TSprite sprite, const TGeoPoint& place) const {
    const QPixmap& picture = Sprite(sprite);
    const QSizeF size = picture.deviceIndependentSize();
    painter.drawPixmap(Pixel(projection_, place) - QPointF(size.width() / 2, size.height() / 2),
                       picture);
}

void TMapView::DrawMarks(QPainter& painter) const {
    for (const TSeriesMark& mark : series_) {
        DrawSprite(painter, mark.Right ? TSprite::Right : TSprite::False, mark.Place);
    }
    if (asked_ && asked_->WithLine && mark_) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(ColorsFor(palette()).Mark, 2, Qt::DashLine));
        for (const QLineF& piece : LineOnMap(projection_, *mark_, asked_->Summit)) {
            painter.drawLine(piece);
        }
    }
    if (mark_) {
        DrawSprite(painter, TSprite::Cross, *mark_);
    }
    if (asked_) {
        DrawAsked(painter, *asked_);
    }
}

// A triangle on the summit, its name beside it on a light (or dark) ground that keeps it
// readable over land and borders alike.
void TMapView::DrawAsked(QPainter& painter, const TAsked& asked) const {
    DrawSprite(painter, TSprite::Summit, asked.Summit);
    const TMapColors colors = ColorsFor(palette());
    const QPointF at = Pixel(projection_, asked.Summit);
    const QFontMetrics metrics(font());
    const QSize textSize(metrics.horizontalAdvance(asked.Name) + 8, metrics.height() + 2);
    QRectF box(at + QPointF(SummitSize + 4, -textSize.height() / 2.0), textSize);
    if (box.right() > width()) {
        box.moveRight(at.x() - SummitSize - 4);  // no room on the right: left of the summit
    }
    box.moveTop(std::clamp(box.top(), 0.0, std::max(0.0, height() - box.height())));
    painter.fillRect(box, colors.Halo);
    painter.setPen(colors.Text);
    painter.drawText(box, Qt::AlignCenter, asked.Name);
}
