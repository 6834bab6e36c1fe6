#include "ui/map/maprender.h"

#include "mountaindata/planeclip.h"

#include <QPainter>
#include <QPolygonF>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr double BorderWidth = 0.8;
constexpr int MaximumBands = 8;
// Below this many device rows a band is not worth a thread.
constexpr int LeastBandRows = 48;

// A ring as the view draws it.
struct TDrawnRing {
    QPolygonF Polygon;
    QRectF Bounds;
    bool Hole;
};

// The rings that reach the rows from top to bottom, in pixels, without the points less than a
// third of a device pixel from the last one kept. A ring that reaches beyond the view (at a
// close zoom most of a country lies outside) is cut to a box a little larger than the view,
// whose edges, which the cut ring runs along, are never seen.
std::vector<TDrawnRing> RingsToDraw(const TPlaneMap& plane, const TMapProjection& projection,
                                    double width, double top, double bottom, qreal ratio) {
    const double least = 0.35 / ratio;
    const double reach = BorderWidth;
    const TPlaneRect cut = {-4, top - 4, width + 4, bottom + 4};
    std::vector<TDrawnRing> rings;
    std::vector<TPlanePoint> pixels;
    for (const TPlaneRing& ring : plane.Rings()) {
        if (!TPlaneMap::Meets(ring, projection, -reach, top - reach, width + reach,
                              bottom + reach)) {
            continue;
        }
        pixels.clear();
        pixels.push_back(projection.PixelOf(ring.Points.front()));
        for (const TUnitPlanePoint& point : ring.Points) {
            const TPlanePoint pixel = projection.PixelOf(point);
            if (std::abs(pixel.X - pixels.back().X) + std::abs(pixel.Y - pixels.back().Y) >=
                least) {
                pixels.push_back(pixel);
            }
        }
        const TPlanePoint high = projection.PixelOf({ring.Low.X, ring.High.Y});
        const TPlanePoint low = projection.PixelOf({ring.High.X, ring.Low.Y});
        const QRectF bounds(QPointF(high.X, high.Y), QPointF(low.X, low.Y));
        if (bounds.left() < cut.Left || bounds.right() > cut.Right || bounds.top() < cut.Top ||
            bounds.bottom() > cut.Bottom) {
            pixels = ClippedToBox(pixels, cut);
        }
        if (pixels.size() < 3) {
            continue;  // smaller than a pixel, or nothing of it in view
        }
        QPolygonF polygon;
        polygon.reserve(static_cast<int>(pixels.size()));
        for (const TPlanePoint& pixel : pixels) {
            polygon.append(QPointF(pixel.X, pixel.Y));
        }
        const QRectF drawn = polygon.boundingRect();
        rings.push_back(
            {std::move(polygon), drawn.adjusted(-reach, -reach, reach, reach), ring.Hole});
    }
    return rings;
}

void Draw(QPainter& painter, const std::vector<TDrawnRing>& rings, const TMapColors& colors,
          double top, double bottom) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colors.Border, BorderWidth));
    for (const TDrawnRing& ring : rings) {
        if (ring.Bounds.bottom() >= top && ring.Bounds.top() <= bottom) {
            painter.setBrush(ring.Hole ? colors.Water : colors.Land);
            painter.drawPolygon(ring.Polygon);
        }
    }
}

}  // namespace

void DrawRings(QPainter& painter, const TPlaneMap& plane, const TMapProjection& projection,
               const TMapColors& colors, double width, double top, double bottom, qreal ratio) {
    Draw(painter, RingsToDraw(plane, projection, width, top, bottom, ratio), colors, top, bottom);
}

// The bands are taken in turn by this thread and by helpers of the thread pool, whichever is
// free: on a busy machine a helper that starts late finds the work done and this thread never
// waits for it, so the map is never drawn slower than by one thread alone.
void RenderMap(QImage& image, QImage* copy, const TPlaneMap& plane,
               const TMapProjection& projection, const TMapColors& colors) {
    const qreal ratio = image.devicePixelRatio();
    const int rows = image.height();
    const int bands = std::clamp(rows / LeastBandRows, 1, MaximumBands);
    const double width = image.width() / ratio;
    // Projected once for all bands; each band draws the rings that reach it.
    const std::vector<TDrawnRing> rings =
        RingsToDraw(plane, projection, width, 0, rows / ratio, ratio);
    uchar* const bits = image.bits();  // detached here, once, not by each thread
    uchar* const copyBits = copy ? copy->bits() : nullptr;
    const qsizetype stride = image.bytesPerLine();
    const auto band = [&](int b) {
        const int first = rows * b / bands;
        const int end = rows * (b + 1) / bands;
        // The band's rows of the image itself, painted in place.
        QImage part(bits + first * stride, image.width(), end - first, stride, image.format());
        part.fill(colors.Water);
        {
            QPainter painter(&part);
            painter.translate(0, -first);
            painter.scale(ratio, ratio);
            Draw(painter, rings, colors, first / ratio, end / ratio);
        }
        if (copyBits) {
            std::memcpy(copyBits + first * stride, bits + first * stride, (end - first) * stride);
        }
    };
    // What a helper may still touch after the last band is done: the count of bands taken.
    struct TShared {
        std::atomic<int> next{0};
        QSemaphore done;
        std::function<void(int)> band;
    };
    const auto shared = std::make_shared<TShared>();
    shared->band = band;
    const int helpers = std::min(QThread::idealThreadCount() - 1, bands - 1);
    for (int h = 0; h < helpers; ++h) {
        QThreadPool::globalInstance()->start([shared, bands] {
            for (int b = shared->next++; b < bands; b = shared->next++) {
                shared->band(b);
                shared->done.release();
            }
        });
    }
    for (int b = shared->next++; b < bands; b = shared->next++) {
        shared->band(b);
        shared->done.release();
    }
    shared->done.acquire(bands);
}
