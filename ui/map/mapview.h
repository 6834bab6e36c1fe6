#pragma once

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
    void DrawMarks(QPainter& painter) const;
    void DrawAsked(QPainter& painter, const TAsked& asked) const;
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
    QPixmap cache_;  // the map without marks; null when it must be drawn again
    mutable std::array<QPixmap, 4> sprites_;  // by TSprite, drawn when first needed
    std::vector<TSeriesMark> series_;
    std::optional<TAsked> asked_;
    std::optional<TGeoPoint> mark_;
    bool pointing_ = false;
};
