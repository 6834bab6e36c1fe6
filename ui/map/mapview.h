#pragma once

#include <QLineF>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <array>
#include <optional>
#include <vector>

#include "mountaindata/geopoint.h"
#include "mountaindata/mapprojection.h"
#include "mountaindata/worldmap.h"

// The map below the quiz controls: land, borders and water drawn from the world map once into
// a cached picture, the marks of the series and of the current question drawn over it. In the
// location quiz it is the answer control: a click sets the user's mark (a cross) and the arrow
// keys move it.
class TMapView : public QWidget {
    Q_OBJECT
public:
    struct TSeriesMark {
        TGeoPoint Place;
        bool Right;
    };
    struct TAsked {
        TGeoPoint Summit;
        QString Name;
        bool WithLine;
    };

    explicit TMapView(QWidget* parent = nullptr);

    void SetWorldMap(TWorldMap map);
    // Frames the world, or the area of the places (a continent's mountains).
    void FrameWorld();
    void FrameArea(std::vector<TGeoPoint> places);
    const TMapProjection& Projection() const { return projection_; }

    // Forgets every mark: the series', the asked mountain's and the user's.
    void ClearMarks();
    // A mountain answered in the series: green when right, red when false.
    void AddSeriesMark(const TGeoPoint& place, bool right);
    // The asked mountain's place and name; withLine: a line from the user's mark to it.
    void ShowAsked(const TGeoPoint& summit, const QString& name, bool withLine);
    // Before a question: no asked mountain, no user's mark.
    void HideAsked();
    const std::vector<TSeriesMark>& SeriesMarks() const { return series_; }
    const std::optional<TAsked>& Asked() const { return asked_; }

    // While on, a click or an arrow key sets the user's mark and the map takes the focus.
    void SetPointing(bool on);
    bool Pointing() const { return pointing_; }
    const std::optional<TGeoPoint>& Mark() const { return mark_; }

    // The whole drawing: the cached map, then the marks (what a repaint does).
    void Paint(QPainter& painter);
    // The map alone, projected and drawn afresh into a painter of the widget's size.
    void DrawMap(QPainter& painter) const;

signals:
    void MarkMoved();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void Reframe();
    void SetMark(const std::optional<TGeoPoint>& mark);
    // The place at a pixel of the drawn map, nullopt off it.
    std::optional<TGeoPoint> PlaceAt(const QPointF& pixel) const;
    // The farthest point on the way from a pixel of the drawn map towards another that is
    // still on it.
    QPointF LastOnMap(const QPointF& from, const QPointF& to) const;
    void DrawMarks(QPainter& painter) const;
    void DrawAsked(QPainter& painter, const TAsked& asked) const;
    bool Fits(const QPixmap& picture, const QSize& size) const;
    enum class TSprite { Right, False, Cross, Summit };
    const QPixmap& Sprite(TSprite sprite) const;
    void DrawSprite(QPainter& painter, TSprite sprite, const TGeoPoint& place) const;

    TWorldMap map_;
    // Per country of map_, which rings are holes; countries with holes come first in the order,
    // so that an enclave drawn later covers the hole it fills.
    std::vector<std::vector<bool>> holes_;
    std::vector<size_t> order_;
    std::optional<std::vector<TGeoPoint>> area_;  // nullopt: the world
    TMapProjection projection_;
    QPixmap cache_;  // the map without marks, at the widget's size and pixel ratio
    mutable std::array<QPixmap, 4> sprites_;  // by TSprite, drawn when needed
    std::vector<TSeriesMark> series_;
    std::optional<TAsked> asked_;
    std::optional<TGeoPoint> mark_;
    bool pointing_ = false;
};

// The line from one place to another as the map draws it: straight, the short way round the
// Earth. Where that way crosses the map's edge (the meridian opposite the centre, the date line
// of the world map), it is two pieces, each from its place to the edge.
std::vector<QLineF> LineOnMap(const TMapProjection& projection, const TGeoPoint& from,
                              const TGeoPoint& to);
