// The map: the whole shipped world map drawn at the panel's size beside drawing the same
// polygons with plain QPainter::drawPolygon, and a verdict's repaint (the cached map and the
// marks of a series) beside drawing the cached map alone. A frame while panning or zooming
// (the world at the list's view, the Alps 8 and 32 times closer on the 1:10m borders) at two
// sizes, beside drawing the rings in view with plain drawPolygon; selecting a mountain in
// explore and a tooltip over one, beside a verdict's repaint as the window paints it. Each
// reports step, floor and ratio.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <QThread>
#include <cmath>
#include <memory>
#include <vector>

#include <QHelpEvent>
#include <QKeyEvent>
#include <map>
#include <string>

#include "bench/step_and_floor.h"
#include "mountaindata/datafiles.h"
#include "mountaindata/locations.h"
#include "mountaindata/mountains.h"
#include "mountaindata/worldmap.h"
#include "quiz/facts.h"
#include "ui/map/mapdetail.h"
#include "ui/map/mapstyle.h"
#include "ui/map/mapview.h"

namespace {

constexpr int Width = 1152;
constexpr int Height = 440;

struct TMapBench {
    TMapBench() {
        TWorldMap map;
        ReadWorldMap(map, ALTIQUEST_DATA_DIR);
        const TMapProjection projection = TMapProjection::World(Width, Height);
        for (const TMapCountry& country : map) {
            for (const auto& ring : country.Rings) {
                QPolygonF polygon;
                for (const TPlanePoint& point : projection.Ring(ring)) {
                    polygon.append(QPointF(point.X, point.Y));
                }
                polygons.push_back(std::move(polygon));
            }
        }
        view.resize(Width, Height);
        view.SetWorldMap(std::move(map));
        view.FrameWorld();
    }
    TMapView view;
    std::vector<QPolygonF> polygons;
    QImage image{Width, Height, QImage::Format_ARGB32_Premultiplied};
};

std::unique_ptr<TMapBench> shared;

TMapBench& Bench() {
    return *shared;
}

void BM_WholeMap(benchmark::State& state) {
    TMapBench& bench = Bench();
    double step = 0;
    double floor = 0;
    for (auto _ : state) {
        step += Seconds([&] {
            QPainter painter(&bench.image);
            bench.view.DrawMap(painter);
        });
        floor += Seconds([&] {
            bench.image.fill(Qt::white);
            QPainter painter(&bench.image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(Qt::gray, 0.8));
            painter.setBrush(Qt::lightGray);
            for (const QPolygonF& polygon : bench.polygons) {
                painter.drawPolygon(polygon);
            }
        });
    }
    Report(state, step, floor);
}

// Twenty answers marked, the last one asked with the user's mark and the line to the summit.
void BM_VerdictRepaint(benchmark::State& state) {
    TMapView& view = Bench().view;
    view.ClearMarks();
    for (int i = 0; i < 20; ++i) {
        view.AddSeriesMark({-40.0 + 5 * i, -170.0 + 17 * i}, i % 3 != 0);
    }
    view.SetPointing(true);
    view.show();
    view.setFocus();
    QApplication::processEvents();
    view.ShowAsked({27.9881, 86.925}, QStringLiteral("Mount Everest"), true);
    QImage& image = Bench().image;
    {
        QPainter warmUp(&image);
        view.Paint(warmUp);  // the map into its cache, as the first paint after a setup does
    }
    QPixmap cached(Width, Height);
    cached.fill(Qt::white);
    double step = 0;
    double floor = 0;
    for (auto _ : state) {
        step += Seconds([&] {
            QPainter painter(&image);
            view.Paint(painter);
        });
        floor += Seconds([&] {
            QPainter painter(&image);
            painter.drawPixmap(0, 0, cached);
        });
    }
    Report(state, step, floor);
}

// The mountains of a list with their summits, names and facts, as explore shows them.
std::vector<TMapView::TExploreMark> ListMarks(const std::string& code) {
    TMountains mountains;
    ReadMountains(mountains, ALTIQUEST_DATA_DIR);
    TLocations locations;
    ReadLocations(locations, ALTIQUEST_DATA_DIR);
    std::map<std::string, TGeoPoint> places;
    for (const TLocation& location : locations) {
        places.emplace(location.Name, location.Summit);
    }
    std::vector<TMapView::TExploreMark> marks;
    for (const TMountain& mountain : mountains) {
        const auto place = places.find(WithoutTwinMark(mountain.Name));
        if ((code.empty() ? InWorldList(mountain) : mountain.Continent == code) &&
            place != places.end()) {
            marks.push_back({place->second, QString::fromStdString(mountain.Name),
                             QString::fromStdString(FactsText(mountain, "m")),
                             static_cast<int>(marks.size() % 10)});
        }
    }
    return marks;
}

std::vector<TGeoPoint> PlacesOf(const std::vector<TMapView::TExploreMark>& marks) {
    std::vector<TGeoPoint> places;
    for (const auto& mark : marks) {
        places.push_back(mark.Place);
    }
    return places;
}

QStringList ClassTexts() {
    QStringList texts;
    for (int i = 0; i < 10; ++i) {
        texts << QStringLiteral("class %1").arg(i);
    }
    return texts;
}

// The rings the view shows, in its pixels: what plain drawPolygon is given for the floor.
std::vector<QPolygonF> RingsInView(const TPlaneMap& plane, const TMapProjection& projection,
                                   double width, double height) {
    std::vector<QPolygonF> polygons;
    for (const TPlaneRing& ring : plane.Rings()) {
        if (TPlaneMap::Meets(ring, projection, 0, 0, width, height)) {
            QPolygonF polygon;
            for (const TUnitPlanePoint& point : ring.Points) {
                const TPlanePoint pixel = projection.PixelOf(point);
                polygon.append(QPointF(pixel.X, pixel.Y));
            }
            polygons.push_back(std::move(polygon));
        }
    }
    return polygons;
}

const QSize Sizes[] = {{1152, 440}, {1920, 1000}};
struct TPlace {
    const char* name;
    TGeoPoint centre;  // empty area: the world
    double zoom;
};
const TPlace Places[] = {
    {"world 1x", {0, 0}, 1},
    {"Alps 8x", {46.2, 8.5}, 8},
    {"Alps 32x", {46.2, 8.5}, 32},
};

// Args: the size (index of Sizes) and the place (index of Places). Each round draws the next
// frame of a short gesture over the place: steps of a drag, a notch of the wheel in and out.
void BM_PanZoomFrame(benchmark::State& state) {
    const QSize size = Sizes[state.range(0)];
    const TPlace& place = Places[state.range(1)];
    state.SetLabel(std::to_string(size.width()) + "x" + std::to_string(size.height()) + " " +
                   place.name);
    TWorldMap world;
    ReadWorldMap(world, ALTIQUEST_DATA_DIR);
    TMapView view;
    view.resize(size);
    view.SetWorldMap(world);
    view.SetDetailFolder(ALTIQUEST_DATA_DIR);
    const bool overTheWorld = place.zoom == 1;
    if (overTheWorld) {
        view.FrameWorld();
    } else {
        view.FrameArea(PlacesOf(ListMarks("EU")));
    }
    const double w = size.width();
    const double h = size.height();
    const TMapZoom base = CentredOn({place.zoom, 0, 0}, view.Frame().Forward(place.centre), w, h);
    // The list's view cannot be panned: over the world the gesture zooms in and out again.
    std::vector<TMapZoom> gesture;
    if (overTheWorld) {
        for (const double notch : {0.0, 0.25, 0.5, 0.75, 0.5, 0.25}) {
            gesture.push_back(ZoomedAbout(base, {w / 3, h / 2}, std::pow(2.0, notch), w, h));
        }
    } else {
        for (const auto& [dx, dy] :
             {std::pair{0, 0}, {12, 4}, {24, 8}, {36, 12}, {24, 8}, {12, 4}}) {
            gesture.push_back(Panned(base, dx, dy, w, h));
        }
        gesture.push_back(ZoomedAbout(base, {w / 3, h / 2}, 1 / std::sqrt(2.0), w, h));
    }
    view.SetView(base);
    for (int wait = 0; wait < 3000 && view.Detail() != TMapView::TDetail::Read; ++wait) {
        QApplication::processEvents();  // the 1:10m borders, read in the background
        QThread::msleep(1);
    }
    TWorldMap detailed;
    ReadWorldMap(detailed, ALTIQUEST_DATA_DIR, DetailedWorldMapFile);
    const TPlaneMap coarse(world, view.Frame());
    const TPlaneMap fine(detailed, view.Frame());
    std::vector<std::vector<QPolygonF>> floors;
    for (const TMapZoom& zoom : gesture) {
        const TMapProjection projection = view.Frame().Zoomed(zoom);
        floors.push_back(
            RingsInView(projection.PixelsPerDegree() > DetailPixelsPerDegree ? fine : coarse,
                        projection, w, h));
    }
    QImage image(size, QImage::Format_RGB32);
    {
        QPainter warmUp(&image);
        view.Paint(warmUp);
    }
    const TMapColors colors = ColorsFor(view.palette());
    double step = 0;
    double floor = 0;
    size_t frame = 0;
    for (auto _ : state) {
        const size_t at = frame++ % gesture.size();
        step += Seconds([&] {
            view.SetView(gesture[at]);
            QPainter painter(&image);
            view.Paint(painter);
        });
        floor += Seconds([&] {
            image.fill(colors.Water);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(colors.Border, 0.8));
            painter.setBrush(colors.Land);
            for (const QPolygonF& polygon : floors[at]) {
                painter.drawPolygon(polygon);
            }
        });
    }
    Report(state, step, floor);
    state.counters["step_ms"] = 1e3 * step / static_cast<double>(state.iterations());
}

// Below, both the step and its floor are painted as the window paints them: the views are
// shown, told what changed, and the event loop paints what needs it.
void Flush() {
    QApplication::processEvents();
}

// A verdict's repaint, the floor of the two below: the view of BM_VerdictRepaint, shown,
// painted whole.
struct TVerdictFloor {
    TVerdictFloor() {
        TWorldMap world;
        ReadWorldMap(world, ALTIQUEST_DATA_DIR);
        view.resize(Width, Height);
        view.SetWorldMap(std::move(world));
        view.FrameWorld();
        for (int i = 0; i < 20; ++i) {
            view.AddSeriesMark({-40.0 + 5 * i, -170.0 + 17 * i}, i % 3 != 0);
        }
        view.ShowAsked({27.9881, 86.925}, QStringLiteral("Mount Everest"), false);
        view.show();
        Flush();
    }
    void Repaint() {
        view.update();
        Flush();
    }
    TMapView view;
};

// The explore view of a list (Europe; the world), shown, the first mountain selected.
struct TExploreView {
    explicit TExploreView(const std::string& list) : marks(ListMarks(list)) {
        TWorldMap world;
        ReadWorldMap(world, ALTIQUEST_DATA_DIR);
        view.resize(Width, Height);
        view.move(0, Height + 40);
        view.SetWorldMap(std::move(world));
        list.empty() ? view.FrameWorld() : view.FrameArea(PlacesOf(marks));
        view.ShowExplore(marks, ClassTexts());
        view.SelectAndCentre(0);
        view.ResetView();
        view.show();
        Flush();
    }
    std::vector<TMapView::TExploreMark> marks;
    TMapView view;
};

const char* const ExploreLists[] = {"EU", ""};

// Arg: the list (index of ExploreLists). The right arrow selects the next mountain to the east
// (back to the west at the end), and the view is painted.
void BM_ExploreSelect(benchmark::State& state) {
    TExploreView explore(ExploreLists[state.range(0)]);
    state.SetLabel(std::to_string(explore.marks.size()) + " mountains");
    TVerdictFloor verdict;
    int direction = 1;
    double step = 0;
    double floor = 0;
    for (auto _ : state) {
        step += Seconds([&] {
            const int was = explore.view.Selected();
            QKeyEvent key(QEvent::KeyPress, direction > 0 ? Qt::Key_Right : Qt::Key_Left,
                          Qt::NoModifier);
            QApplication::sendEvent(&explore.view, &key);
            if (explore.view.Selected() == was) {
                direction = -direction;
            }
            Flush();
        });
        floor += Seconds([&] { verdict.Repaint(); });
    }
    Report(state, step, floor);
}

// Arg: as above. The pointer rests over one mountain after another: the tooltip with its name
// and facts is found, and the map painted with it.
void BM_HoverTooltip(benchmark::State& state) {
    TExploreView explore(ExploreLists[state.range(0)]);
    std::vector<QPoint> pixels;
    for (const auto& mark : explore.marks) {
        const TPlanePoint at = explore.view.Projection().Forward(mark.Place);
        pixels.push_back(QPoint(static_cast<int>(at.X), static_cast<int>(at.Y)));
    }
    TVerdictFloor verdict;
    size_t next = 0;
    double step = 0;
    double floor = 0;
    for (auto _ : state) {
        const QPoint at = pixels[next++ % pixels.size()];
        step += Seconds([&] {
            QHelpEvent help(QEvent::ToolTip, at, explore.view.mapToGlobal(at));
            QApplication::sendEvent(&explore.view, &help);
            Flush();
        });
        floor += Seconds([&] { verdict.Repaint(); });
    }
    Report(state, step, floor);
}

}  // namespace

BENCHMARK(BM_WholeMap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VerdictRepaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PanZoomFrame)->ArgsProduct({{0, 1}, {0, 1, 2}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExploreSelect)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HoverTooltip)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    return RunWidgetBenchmarks(argc, argv, shared);
}
