#pragma once

#include <QImage>
#include <QPointF>
#include <QStaticText>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "i18n/countrynames.h"
#include "mountaindata/geopoint.h"
#include "mountaindata/mapgeometry.h"
#include "mountaindata/maplabels.h"
#include "mountaindata/mapprojection.h"
#include "mountaindata/mapzoom.h"
#include "mountaindata/planemap.h"
#include "mountaindata/worldmap.h"
#include "ui/map/maplegend.h"
#include "ui/map/mapstyle.h"

class TDetailedMap;
class TZoomButtons;

// The map below the quiz controls, an atlas of its own: land, borders and water, zoomed and
// panned by the wheel, a drag, a double click, the keys (+, -, 0, Ctrl with the arrows) and
// three small buttons, from the list's view up to 32 times closer, with the 1:10m borders
// once it is close. Over it the marks of the series and of the current question, with their
// names where there is room, a tooltip with the name and facts of each, and a legend. In the
// location quiz it is the answer control: a click sets the user's mark (a cross) and the arrow
// keys move it. In explore it shows the mountains of a list, one of which is selected.
class TMapView : public QWidget {
    Q_OBJECT
public:
    struct TSeriesMark {
        TGeoPoint Place;
        bool Right = false;
        QString Name{};
        QString Facts{};
        std::optional<TGeoPoint> Cross{};  // the user's mark of a location question
    };
    struct TAsked {
        TGeoPoint Summit;
        QString Name;
        bool WithLine = false;
        double ToleranceKm = 0;  // the circle around the summit; 0: none
    };
    struct TExploreMark {
        TGeoPoint Place;
        QString Name;
        QString Facts;
        int Class = 0;  // the elevation class, 0 .. 9
    };
    enum class TLabelKind { Asked, Selected, Series, Country };
    struct TLabel {
        QRectF Box;
        QString Text;
        TLabelKind Kind;
    };
    enum class TDetail { NotRead, Reading, Read, Missing };

    explicit TMapView(QWidget* parent = nullptr);
    ~TMapView() override;

    void SetWorldMap(TWorldMap map);
    // The names the countries are painted by, from their names in the map file; without them
    // the map file's own.
    void SetCountryNames(TCountryNames names);
    // The folder of the 1:10m borders (worldmap-10m.txt), read when a zoom first needs them.
    void SetDetailFolder(const std::string& folder);
    TDetail Detail() const;

    // Frames the world, or the area of the places (a continent's mountains): the list's view,
    // to which the view returns.
    void FrameWorld();
    void FrameArea(std::vector<TGeoPoint> places);
    // Back to the list's view (a new question, setup or list).
    void ResetView();
    // How the map's places fall on the widget's pixels as the view shows them now.
    const TMapProjection& Projection() const { return projection_; }
    // The list's view, and the user's zoom and pan over it.
    const TMapProjection& Frame() const { return frame_; }
    const TMapZoom& View() const { return zoom_; }
    void SetView(const TMapZoom& zoom);
    void ZoomAbout(const QPointF& pixel, double factor);
    void ZoomBy(double factor);  // about the middle
    void PanBy(const QPointF& move);

    // Forgets every mark: the series', the asked mountain's and the user's.
    void ClearMarks();
    // A mountain answered in the series: a green disc when right, a red diamond when false,
    // named where there is room, its name and facts in its tooltip.
    void AddSeriesMark(const TSeriesMark& mark);
    void AddSeriesMark(const TGeoPoint& place, bool right) { AddSeriesMark({place, right}); }
    // The asked mountain's place and name; withLine: a line from the user's mark to it, and
    // the view moves to show both; toleranceKm: the circle on the ground within which a mark
    // is right.
    void ShowAsked(const TGeoPoint& summit, const QString& name, bool withLine,
                   double toleranceKm = 0);
    // Before a question: no asked mountain, no user's mark (the series' marks stay).
    void HideAsked();
    // At the end of the series, each user's mark is joined to its summit by a thin line.
    void SeriesEnded();
    bool CrossesJoined() const { return seriesEnded_; }
    const std::vector<TSeriesMark>& SeriesMarks() const { return series_; }
    const std::optional<TAsked>& Asked() const { return asked_; }

    // While on, a click or an arrow key sets the user's mark and the map takes the focus.
    void SetPointing(bool on);
    bool Pointing() const { return pointing_; }
    const std::optional<TGeoPoint>& Mark() const { return mark_; }

    // Explore: the mountains as triangles coloured by elevation class, with the classes'
    // legend (classTexts, from the lowest); a click, Tab and Shift+Tab or the arrow keys (in
    // order from west to east) select one, which shows its name and is told to screen readers.
    // The quiz's marks and view are put aside meanwhile; hiding explore gives them back.
    void ShowExplore(std::vector<TExploreMark> marks, const QStringList& classTexts);
    void HideExplore();
    bool Exploring() const { return exploring_; }
    const std::vector<TExploreMark>& ExploreMarks() const { return explore_; }
    int Selected() const { return selected_; }
    // Selects the mountain (-1: none) and centres it, at least 4 times closer than the list's
    // view.
    void SelectAndCentre(int index);
    // Selects the mountain (-1: none) and moves the view as little as it takes to show it.
    void SelectAndShow(int index);

    // The name and facts of the mark at the pixel, as its tooltip shows them; empty off marks.
    QString ToolTipAt(const QPointF& pixel) const;
    // The tooltip shown now: drawn on the map beside its mark (the pointer resting on a mark, or
    // a click on it), gone once the pointer leaves the mark.
    QString ShownToolTip() const { return hover_ ? hover_->Text : QString(); }
    // The names drawn now, and where.
    std::vector<TLabel> Labels();
    // The legend's rows drawn now: the classes while explored, else the marks' shapes shown.
    const std::vector<TLegendRow>& LegendRows();

    // The whole drawing: the cached map and marks, then what follows the selection and the
    // focus (what a repaint does).
    void Paint(QPainter& painter);
    // The map alone, drawn afresh into a painter of the widget's size.
    void DrawMap(QPainter& painter);

signals:
    void MarkMoved();
    void SelectionChanged(int index);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // mapview.cpp: the state.
    void Reframe();
    void ApplyView(const TMapZoom& zoom);
    void ChangeView(const TMapZoom& zoom);
    void Changed();  // the marks or their names changed: the scene is drawn again
    void SetMark(const std::optional<TGeoPoint>& mark);
    void Select(int index);
    QRect SelectionArea() const;
    void Describe();
    void ShowBoth(const TGeoPoint& one, const TGeoPoint& other);
    void UpdateFocusPolicy();
    // mapviewinput.cpp: pointing and keys.
    std::optional<TGeoPoint> PlaceAt(const QPointF& pixel) const;
    QPointF LastOnMap(const QPointF& from, const QPointF& to) const;
    void MoveMark(const QPointF& direction, bool large);
    void Click(const QPointF& at);
    bool Step(int by);
    struct THit {
        int Explore;  // the explore mark's index; -1 for a mark of the quiz
        TGeoPoint Place;
        double Radius;
        QString Text;
    };
    std::optional<THit> MarkAt(const QPointF& pixel) const;
    bool InView(const TPlanePoint& at) const;  // within the widget's rectangle, edges included
    void Hover(const std::optional<THit>& hit);
    // mapviewpaint.cpp: the pictures.
    bool Fits(const QImage& picture) const;
    const TPlaneMap& PlaneInView();
    void DrawScene(bool mapCopied);
    void DrawMarks(QPainter& painter);
    void DrawSelection(QPainter& painter);
    void DrawLabel(QPainter& painter, const TLabel& label);
    void DrawToolTip(QPainter& painter);
    void PlaceToolTip();
    // mapviewlabels.cpp: the names and the legend.
    void LayOut();
    void LayOutCountries(TLabelPlacer& placer);
    void FindCountryPlaces();
    std::optional<TPlanePoint> CountryLabelAt(size_t c, double textWidth, double textHeight) const;
    void PlaceSelectedLabel();
    QRectF LegendBox() const;
    void UpdateLegend();
    const QFont& LabelFont(TLabelKind kind) const;
    const QFont& ToolTipNameFont() const;

    TWorldMap map_;
    TCountryNames countryNames_;
    TPlaneMap plane_;  // map_ in the frame's plane
    TDetailedMap* detail_;
    std::vector<std::optional<TCountryLabelPlace>> countryPlaces_;  // found when first named
    std::optional<std::vector<TGeoPoint>> area_;                    // nullopt: the world
    TMapProjection frame_;
    QSize framedSize_;  // the widget's size when the frame was made
    TMapZoom zoom_;
    TMapProjection projection_;
    QImage mapImage_;  // the map at the view, size and pixel ratio
    bool mapDrawn_ = false;
    QImage scene_;  // the map with the names and the marks
    bool sceneDrawn_ = false;
    TMapSprites sprites_;
    TMapLegend legend_;
    TZoomButtons* buttons_;

    std::vector<TSeriesMark> series_;
    std::optional<TAsked> asked_;
    std::optional<TGeoPoint> mark_;
    bool pointing_ = false;
    bool seriesEnded_ = false;

    // The quiz's marks and view while explore shows instead.
    struct TQuizAside {
        std::vector<TSeriesMark> Series;
        std::optional<TAsked> Asked;
        std::optional<TGeoPoint> Mark;
        bool Pointing;
        bool SeriesEnded;
        TMapZoom View;
    };
    std::optional<TQuizAside> quizAside_;
    bool exploring_ = false;
    std::vector<TExploreMark> explore_;
    std::vector<int> eastward_;  // the explore marks' indices from west to east
    QStringList classTexts_;
    int selected_ = -1;

    std::vector<TLabel> labels_;  // laid out with the scene
    bool laidOut_ = false;
    QRectF legendBox_;
    std::vector<TGeoBounds> countryBounds_;  // of all its rings
    std::vector<size_t> countryOrder_;       // largest first
    bool countriesAsked_ = false;
    std::vector<double> countryTextWidths_;  // in the country font
    std::optional<TLabel> selectedLabel_;    // laid out with each selection
    bool selectedPlaced_ = false;

    std::optional<QPointF> pressedAt_;  // of the left button
    QPointF draggedTo_;
    bool dragging_ = false;
    std::optional<THit> hover_;
    QRectF hoverBox_;  // where its tooltip is drawn
    QStaticText hoverName_;
    QStaticText hoverFacts_;
    mutable std::vector<QFont> fonts_;  // by TLabelKind, then the tooltip's; made when needed
};
