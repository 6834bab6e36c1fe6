#include "ui/map/maprender.h"

#include <QPainter>
#include <QPolygonF>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <cmath>

namespace {

constexpr double BorderWidth = 0.8;
constexpr int MaximumBands = 6;
// Below this many device rows a band is not worth a thread.
constexpr int LeastBandRows = 48;

}  // namespace

void DrawRings(QPainter& painter, const TPlaneMap& plane, const TMapProjection& projection,
               const TMapColors& colors, double width, double top, double bottom, qreal ratio) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colors.Border, BorderWidth));
    const double least = 0.35 / ratio;
    const double reach = BorderWidth;
    QPolygonF polygon;
    for (const TPlaneRing& ring : plane.Rings()) {
        if (!TPlaneMap::Meets(ring, projection, -reach, top - reach, width + reach,
                              bottom + reach)) {
            continue;
        }
        polygon.clear();
        QPointF last = QPointF(projection.PixelOf(ring.Points.front()).X,
                               projection.PixelOf(ring.Points.front()).Y);
        polygon.append(last);
        for (const TUnitPlanePoint& point : ring.Points) {
            const TPlanePoint pixel = projection.PixelOf(point);
            if (std::abs(pixel.X - last.x()) + std::abs(pixel.Y - last.y()) >= least) {
                last = QPointF(pixel.X, pixel.Y);
                polygon.append(last);
            }
        }
        if (polygon.size() < 3) {
            continue;  // smaller than a pixel
        }
        painter.setBrush(ring.Hole ? colors.Water : colors.Land);
        painter.drawPolygon(polygon);
    }
}

void RenderMap(QImage& image, const TPlaneMap& plane, const TMapProjection& projection,
               const TMapColors& colors) {
    const qreal ratio = image.devicePixelRatio();
    const int rows = image.height();
    const int bands =
        std::clamp(std::min(QThread::idealThreadCount(), rows / LeastBandRows), 1, MaximumBands);
    const double width = image.width() / ratio;
    uchar* const bits = image.bits();  // detached here, once, not by each thread
    const auto band = [&](int b) {
        const int first = rows * b / bands;
        const int end = rows * (b + 1) / bands;
        // The band's rows of the image itself, painted in place.
        QImage part(bits + static_cast<qsizetype>(first) * image.bytesPerLine(), image.width(),
                    end - first, image.bytesPerLine(), image.format());
        part.fill(colors.Water);
        QPainter painter(&part);
        painter.translate(0, -first);
        painter.scale(ratio, ratio);
        DrawRings(painter, plane, projection, colors, width, first / ratio, end / ratio, ratio);
    };
    QSemaphore done;
    for (int b = 1; b < bands; ++b) {
        QThreadPool::globalInstance()->start([&band, &done, b] {
            band(b);
            done.release();
        });
    }
    band(0);
    done.acquire(bands - 1);
}
