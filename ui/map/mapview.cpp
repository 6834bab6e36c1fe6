#include "ui/map/mapview.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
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
    QPointF at(width() / 2.0, height() / 2.0);
    if (mark_) {
        const double step = (event->modifiers() & Qt::ShiftModifier) ? LargeStep : Step;
        at = Pixel(projection_, *mark_) + move * step;
    }
    // Off the Earth (beyond the world's outline) the mark stays where it was.
    if (const auto place = projection_.Inverse({at.x(), at.y()})) {
        SetMark(place);
    }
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

void TMapView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Paint(painter);
}

void TMapView::Paint(QPainter& painter) {
    if (cache_.isNull() || cache_.deviceIndependentSize().toSize() != size()) {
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
    QPixmap& picture = sprites_[static_cast<size_t>(sprite)];
    if (!picture.isNull()) {
        return picture;
    }
    constexpr int Side = 22;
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
        painter.drawLine(Pixel(projection_, *mark_), Pixel(projection_, asked_->Summit));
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
