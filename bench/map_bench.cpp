// The map: the whole shipped world map drawn at the panel's size beside drawing the same
// polygons with plain QPainter::drawPolygon, and a verdict's repaint (the cached map and the
// marks of a series) beside drawing the cached map alone. Each reports step, floor and ratio.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <memory>
#include <vector>

#include "bench/step_and_floor.h"
#include "mountaindata/worldmap.h"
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

}  // namespace

BENCHMARK(BM_WholeMap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VerdictRepaint)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    return RunWidgetBenchmarks(argc, argv, shared);
}
