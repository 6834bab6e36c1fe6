// The map's pictures: the map itself at the view, drawn again only when the view changes; the
// scene (the map with its names and marks), drawn again when they change; and over it, at each
// repaint, the explore selection and the focus frame.
#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <QStaticText>
#include <algorithm>

#include "ui/map/mapdetail.h"
#include "ui/map/maprender.h"
#include "ui/map/maptexts.h"
#include "ui/map/mapview.h"

namespace {

// Enough places for the tolerance circle to look round at any zoom it fits in.
constexpr int CirclePlaces = 180;

QPointF Pixel(const TPlanePoint& point) {
    return {point.X, point.Y};
}

QPolygonF Polygon(const std::vector<TPlanePoint>& points) {
    QPolygonF polygon;
    polygon.reserve(static_cast<int>(points.size()));
    for (const TPlanePoint& point : points) {
        polygon.append(Pixel(point));
    }
    return polygon;
}

}  // namespace

// A picture drawn for this widget is used while it has the widget's size and pixel ratio; a
// ratio can change without any event (a screen's own ratio, in Qt before 6.6).
bool TMapView::Fits(const QImage& picture) const {
    return !picture.isNull() && picture.devicePixelRatio() == devicePixelRatioF() &&
           picture.deviceIndependentSize().toSize() == size();
}

const TPlaneMap& TMapView::PlaneInView() {
    if (projection_.PixelsPerDegree() > DetailPixelsPerDegree) {
        if (const TPlaneMap* detailed = detail_->PlaneFor(frame_)) {
            return *detailed;
        }
    }
    if (!map_.empty() && !plane_.InPlaneOf(frame_)) {
        plane_ = TPlaneMap(map_, frame_);
    }
    return plane_;
}

void TMapView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Paint(painter);
}

void TMapView::Paint(QPainter& painter) {
    const qreal ratio = devicePixelRatioF();
    for (QImage* picture : {&mapImage_, &scene_}) {
        if (!Fits(*picture)) {
            *picture = QImage(size() * ratio, QImage::Format_RGB32);
            picture->setDevicePixelRatio(ratio);
            mapDrawn_ = false;
        }
    }
    if (!mapDrawn_) {
        // The scene gets its copy of the map from the same threads.
        RenderMap(mapImage_, &scene_, PlaneInView(), projection_, ColorsFor(palette()));
        mapDrawn_ = true;
        DrawScene(true);
    } else if (!sceneDrawn_) {
        DrawScene(false);
    }
    painter.drawImage(0, 0, scene_);
    DrawSelection(painter);
    DrawToolTip(painter);
    if (hasFocus()) {
        // Where the keys go: the map is framed while it has the keyboard focus.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

void TMapView::DrawMap(QPainter& painter) {
    const TMapColors colors = ColorsFor(palette());
    painter.fillRect(rect(), colors.Water);
    DrawRings(painter, PlaneInView(), projection_, colors, width(), 0, height(),
              painter.device()->devicePixelRatioF());
}

void TMapView::DrawScene(bool mapCopied) {
    if (!laidOut_) {
        LayOut();
    }
    sprites_.SetLook(palette(), devicePixelRatioF());
    QPainter painter(&scene_);
    if (!mapCopied) {
        painter.drawImage(0, 0, mapImage_);
    }
    if (map_.empty()) {
        painter.setPen(ColorsFor(palette()).Text);
        painter.drawText(rect(), Qt::AlignCenter, MapTexts::NoMap());
    }
    for (const TLabel& label : labels_) {
        if (label.Kind == TLabelKind::Country) {
            DrawLabel(painter, label);
        }
    }
    DrawMarks(painter);
    for (const TLabel& label : labels_) {
        if (label.Kind != TLabelKind::Country) {
            DrawLabel(painter, label);
        }
    }
    legend_.Draw(painter, sprites_, legendBox_, LabelFont(TLabelKind::Country),
                 ColorsFor(palette()));
    sceneDrawn_ = true;
}

void TMapView::DrawMarks(QPainter& painter) {
    const TMapColors colors = ColorsFor(palette());
    painter.setRenderHint(QPainter::Antialiasing);
    if (asked_ && asked_->ToleranceKm > 0) {
        QColor fill = colors.Asked;
        fill.setAlpha(40);
        painter.setPen(QPen(colors.Asked, 1.5));
        painter.setBrush(fill);
        painter.drawPolygon(Polygon(
            projection_.Ring(GroundCircle(asked_->Summit, asked_->ToleranceKm, CirclePlaces))));
    }
    if (seriesEnded_) {
        QColor line = colors.Mark;
        line.setAlpha(170);
        painter.setPen(QPen(line, 1));
        for (const TSeriesMark& mark : series_) {
            if (mark.Cross) {
                for (const TPlaneSegment& piece : LineOnMap(projection_, *mark.Cross, mark.Place)) {
                    painter.drawLine(Pixel(piece.From), Pixel(piece.To));
                }
            }
        }
    }
    if (asked_ && asked_->WithLine && mark_) {
        painter.setPen(QPen(colors.Mark, 2, Qt::DashLine));
        for (const TPlaneSegment& piece : LineOnMap(projection_, *mark_, asked_->Summit)) {
            painter.drawLine(Pixel(piece.From), Pixel(piece.To));
        }
    }
    for (const TSeriesMark& mark : series_) {
        sprites_.Draw(painter, mark.Right ? TSprite::Right : TSprite::False,
                      Pixel(projection_.Forward(mark.Place)));
    }
    for (const TSeriesMark& mark : series_) {
        if (mark.Cross) {
            sprites_.Draw(painter, TSprite::SmallCross, Pixel(projection_.Forward(*mark.Cross)));
        }
    }
    for (const int i : eastward_) {
        const TExploreMark& mark = explore_[static_cast<size_t>(i)];
        sprites_.Draw(painter, TSprite::Class, Pixel(projection_.Forward(mark.Place)), mark.Class);
    }
    if (mark_) {
        sprites_.Draw(painter, TSprite::Cross, Pixel(projection_.Forward(*mark_)));
    }
    if (asked_) {
        sprites_.Draw(painter, TSprite::Summit, Pixel(projection_.Forward(asked_->Summit)));
    }
}

// The selected mountain: a ring round its triangle, and its name.
void TMapView::DrawSelection(QPainter& painter) {
    if (!exploring_ || selected_ < 0) {
        return;
    }
    if (!selectedPlaced_) {
        PlaceSelectedLabel();
    }
    const TExploreMark& mark = explore_[static_cast<size_t>(selected_)];
    const QPointF at = Pixel(projection_.Forward(mark.Place));
    sprites_.Draw(painter, TSprite::Selected, at);
    sprites_.Draw(painter, TSprite::Class, at, mark.Class);
    if (selectedLabel_) {
        DrawLabel(painter, *selectedLabel_);
    }
}

// A country's name stands on the land; a mountain's on a light (or dark) ground that keeps it
// readable over land and borders alike.
void TMapView::DrawLabel(QPainter& painter, const TLabel& label) {
    const TMapColors colors = ColorsFor(palette());
    painter.setFont(LabelFont(label.Kind));
    if (label.Kind == TLabelKind::Country) {
        painter.setPen(colors.CountryText);
    } else {
        painter.fillRect(label.Box, colors.Halo);
        painter.setPen(colors.Text);
    }
    // At a point rather than in a box: Qt lays out a boxed text anew at each call.
    const QFontMetricsF metrics(painter.font());
    const QPointF at(label.Box.center().x() - metrics.horizontalAdvance(label.Text) / 2,
                     label.Box.center().y() + (metrics.ascent() - metrics.descent()) / 2);
    painter.drawText(at, label.Text);
}

namespace {

constexpr double ToolTipPadding = 6;

}  // namespace

// The name in bold, the facts below it, in a box beside the mark that stays inside the view.
void TMapView::PlaceToolTip() {
    // Laid out once here; each repaint only copies the glyphs.
    hoverName_ = QStaticText(hover_->Text.section(QLatin1Char('\n'), 0, 0));
    hoverFacts_ = QStaticText(hover_->Text.section(QLatin1Char('\n'), 1));
    for (QStaticText* text : {&hoverName_, &hoverFacts_}) {
        text->setTextFormat(Qt::PlainText);
        text->setPerformanceHint(QStaticText::AggressiveCaching);
    }
    hoverName_.prepare(QTransform(), ToolTipNameFont());
    hoverFacts_.prepare(QTransform(), LabelFont(TLabelKind::Country));
    const QSizeF name = hoverName_.size();
    const QSizeF facts = hoverFacts_.text().isEmpty() ? QSizeF() : hoverFacts_.size();
    const double w = std::max(name.width(), facts.width()) + 2 * ToolTipPadding;
    const double h = name.height() + facts.height() + 2 * ToolTipPadding;
    TLabelPlacer placer({0, 0, static_cast<double>(width()), static_cast<double>(height())});
    const std::vector<TPlaneRect> places =
        PlacesBeside(projection_.Forward(hover_->Place), hover_->Radius, w, h, 4);
    TPlaneRect shown = places.front();
    if (const auto box = placer.Place(places)) {
        shown = *box;
    } else {
        // No place beside the mark fits (a view smaller than the box): the box keeps inside.
        const double dx = std::max(0.0, -shown.Left) - std::max(0.0, shown.Right - width());
        const double dy = std::max(0.0, -shown.Top) - std::max(0.0, shown.Bottom - height());
        shown = {shown.Left + dx, shown.Top + dy, shown.Right + dx, shown.Bottom + dy};
    }
    hoverBox_ = QRectF(QPointF(shown.Left, shown.Top), QPointF(shown.Right, shown.Bottom));
}

void TMapView::DrawToolTip(QPainter& painter) {
    if (!hover_) {
        return;
    }
    const QPalette& colors = palette();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(colors.color(QPalette::ToolTipText), 1));
    painter.setBrush(colors.color(QPalette::ToolTipBase));
    painter.drawRect(hoverBox_.adjusted(0.5, 0.5, -0.5, -0.5));
    const QPointF text = hoverBox_.topLeft() + QPointF(ToolTipPadding, ToolTipPadding);
    painter.setFont(ToolTipNameFont());
    painter.drawStaticText(text, hoverName_);
    painter.setFont(LabelFont(TLabelKind::Country));
    painter.drawStaticText(text + QPointF(0, hoverName_.size().height()), hoverFacts_);
}
