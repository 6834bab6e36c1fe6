/*
 * Turns a list of success rates into two polylines and paints them with axes, dates and a legend.
 * SetSeries stores the rates, derives the averages and date texts, and has Lay turn the numbers
 * into points inside the plot rectangle; paintEvent draws those stored points without working them
 * out again. A resize runs Lay once more, since the points are in widget pixels. The plot's
 * margins depend on the last date's text, so the texts must be set before the layout.
 */
#include "ui/statistics/successchart.h"

#include <QDateTime>
#include <QFontMetrics>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <utility>

#include "i18n/translations.h"
#include "ui/statistics/statisticsdata.h"

namespace {

// Also the threshold in Description. The translated texts say "five" in words, so another number
// here needs new texts too.
constexpr int AverageOf = 5;
constexpr int Gap = 6;

QString RateLegend() {
    return TSuccessChart::tr("Success rate of a series");
}
QString AverageLegend() {
    return TSuccessChart::tr("Average of five series");
}
QString AxisTitle() {
    return TSuccessChart::tr("Series, oldest to newest");
}

}  // namespace

QString ChartDate(int64_t millis) {
    //: The dates under the chart, as QDate::toString writes them: "d MMM yyyy" gives
    //: "14 Mar 2026"; the month's name comes from the language ("14 März 2026").
    const QString format = TSuccessChart::tr("d MMM yyyy");
    // The milliseconds are read as local time, so a series that ended near midnight is dated by
    // the user's time zone.
    return QLocale(LanguageInUse()).toString(QDateTime::fromMSecsSinceEpoch(millis).date(), format);
}

// A running sum keeps this linear: each step adds the new value and drops the one five places
// back. For 80, 90, 100, 70, 60, 100 the fifth average is 400 / 5 = 80 and the sixth (500 - 80) /
// 5 = 84. The first four divide by the i + 1 values seen so far.
std::vector<double> MovingAverage(const std::vector<int>& values) {
    std::vector<double> averages;
    averages.reserve(values.size());
    double sum = 0;
    for (size_t i = 0; i < values.size(); ++i) {
        sum += values[i];
        if (i >= AverageOf) {
            sum -= values[i - AverageOf];
        }
        averages.push_back(sum / static_cast<double>(std::min<size_t>(i + 1, AverageOf)));
    }
    return averages;
}

QPolygonF ChartLine(const std::vector<double>& values, const QRectF& plot) {
    QPolygonF line;
    const size_t n = values.size();
    if (n == 0) {
        return line;
    }
    const auto x = [&](size_t i) {
        // A lone value sits in the middle, as the general formula would divide by n - 1 = 0. Five
        // values over a width of 400 lie 100 pixels apart.
        return n == 1 ? plot.center().x() : plot.left() + plot.width() * i / (n - 1);
    };
    const auto y = [&](double value) { return plot.bottom() - plot.height() * value / 100.0; };
    // Up to two values per pixel column are drawn as they are, since thinning yields two points
    // per column anyway. The floor of 1 keeps a plot without width from giving a zero or negative
    // limit.
    if (n <= 2 * static_cast<size_t>(std::max(1.0, plot.width()))) {
        line.reserve(static_cast<int>(n));
        for (size_t i = 0; i < n; ++i) {
            line << QPointF(x(i), y(values[i]));
        }
        return line;
    }
    size_t i = 0;
    while (i < n) {
        const int column = static_cast<int>(x(i));
        size_t low = i;
        size_t high = i;
        for (; i < n && static_cast<int>(x(i)) == column; ++i) {
            low = values[i] < values[low] ? i : low;
            high = values[i] > values[high] ? i : high;
        }
        // Ordered by index, not by value, so that the stroke runs through the column in the order
        // of the series. A column with one value gives the same point twice, which does no harm to
        // the line.
        const auto [first, second] = std::minmax(low, high);
        line << QPointF(column, y(values[first])) << QPointF(column, y(values[second]));
    }
    return line;
}

TSuccessChart::TSuccessChart(QWidget* parent) : QWidget(parent) {
    setAccessibleName(tr("Success chart"));
    // Tab stops here so that a screen reader says what the lines show.
    setFocusPolicy(Qt::StrongFocus);
    // Qt then no longer clears the background, so paintEvent has to fill the whole rectangle
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setBackgroundRole(QPalette::Base);
}

void TSuccessChart::SetSeries(std::vector<int> rates, int64_t firstEnded, int64_t lastEnded) {
    rates_ = std::move(rates);
    // The averages come before Description and Lay, which both read them.
    averages_ = MovingAverage(rates_);
    first_ = ChartDate(firstEnded);
    last_ = ChartDate(lastEnded);
    setAccessibleDescription(Description());
    Lay();
    update();
}

QString TSuccessChart::Description() const {
    if (rates_.empty()) {
        return tr("No finished series");
    }
    const int count = static_cast<int>(rates_.size());
    const QString last = PercentText(rates_.back());
    // Below five series the last average covers fewer values than the longer text would claim.
    if (count < AverageOf) {
        //: The chart read by a screen reader: the number of series and the last one's rate.
        return tr("%Ln series, last %1", nullptr, count).arg(last);
    }
    //: The chart read by a screen reader: the number of series, the last one's rate and the
    //: average rate of the last five series.
    return tr("%Ln series, last %1, average of the last five %2", nullptr, count)
        .arg(last, PercentText(averages_.back()));
}

// Room on the left for "100%", below for the dates and the axis title, above for the legend.
QRect TSuccessChart::PlotArea() const {
    const QFontMetrics metrics(font());
    const int left = metrics.horizontalAdvance(PercentText(100)) + 2 * Gap;
    const int top = metrics.height() + 2 * Gap;
    const int bottom = 2 * metrics.height() + 2 * Gap;
    // Half the last date's width, because paintEvent centres that date under the right end of the
    // plot.
    const int right = metrics.horizontalAdvance(last_) / 2 + Gap;
    return rect().adjusted(left, top, -right, -bottom);
}

void TSuccessChart::Lay() {
    plot_ = PlotArea();
    std::vector<double> rates(rates_.begin(), rates_.end());
    rateLine_ = ChartLine(rates, plot_);
    averageLine_ = ChartLine(averages_, plot_);
}

void TSuccessChart::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Lay();
}

QSize TSuccessChart::minimumSizeHint() const {
    const QFontMetrics metrics(font());
    const int legend = metrics.horizontalAdvance(RateLegend()) +
                       metrics.horizontalAdvance(AverageLegend()) + 12 * Gap;
    const int axis = metrics.horizontalAdvance(first_) + metrics.horizontalAdvance(last_) +
                     metrics.horizontalAdvance(AxisTitle()) + 10 * Gap;
    return QSize(std::max(legend, axis), 8 * metrics.height() + 4 * Gap);
}

QSize TSuccessChart::sizeHint() const {
    const QSize least = minimumSizeHint();
    return QSize(std::max(least.width(), 640), std::max(least.height(), 260));
}

void TSuccessChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& colours = palette();
    painter.fillRect(rect(), colours.color(QPalette::Base));
    const QFontMetrics metrics(font());
    const QColor text = colours.color(QPalette::Text);
    QColor grid = text;
    grid.setAlphaF(0.25);

    for (int percent = 0; percent <= 100; percent += 25) {
        // Multiplied before dividing, as percent / 100 alone would be 0 in whole numbers for every
        // line below the top one.
        const int y = plot_.bottom() - plot_.height() * percent / 100;
        painter.setPen(percent == 0 ? text : grid);
        painter.drawLine(plot_.left(), y, plot_.right(), y);
        painter.setPen(text);
        painter.drawText(QRect(0, y - metrics.height() / 2, plot_.left() - Gap, metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, PercentText(percent));
    }
    painter.drawLine(plot_.bottomLeft(), plot_.topLeft());
    const int dates = plot_.bottom() + Gap;
    painter.drawText(QRect(plot_.left(), dates, plot_.width(), metrics.height()),
                     Qt::AlignLeft | Qt::AlignTop, first_);
    painter.drawText(QRect(plot_.left(), dates,
                           plot_.width() + metrics.horizontalAdvance(last_) / 2, metrics.height()),
                     Qt::AlignRight | Qt::AlignTop, last_);
    painter.drawText(QRect(plot_.left(), dates + metrics.height(), plot_.width(), metrics.height()),
                     Qt::AlignHCenter | Qt::AlignTop, AxisTitle());

    painter.setRenderHint(QPainter::Antialiasing);
    const QPen ratePen(colours.color(QPalette::Highlight), 1.5);
    const QPen averagePen(text, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(ratePen);
    painter.drawPolyline(rateLine_);
    // A polyline of one point shows no stroke, so a single series is marked with a small circle.
    if (rateLine_.size() == 1) {
        painter.drawEllipse(rateLine_.front(), 3, 3);
    }
    painter.setPen(averagePen);
    painter.drawPolyline(averageLine_);

    // The legend: a short stroke of each line before its name.
    int x = plot_.left();
    const int y = Gap + metrics.height() / 2;
    for (const auto& [pen, caption] :
         {std::pair{ratePen, RateLegend()}, {averagePen, AverageLegend()}}) {
        painter.setPen(pen);
        painter.drawLine(x, y, x + 3 * Gap, y);
        painter.setPen(text);
        painter.drawText(QPoint(x + 4 * Gap, Gap + metrics.ascent()), caption);
        x += 4 * Gap + metrics.horizontalAdvance(caption) + 4 * Gap;
    }
    if (hasFocus()) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(colours.color(QPalette::Highlight), 2));
        painter.setBrush(Qt::NoBrush);
        // Inset by one pixel, half the pen's width, so that the whole stroke stays inside the
        // widget.
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}
