#pragma once

#include <QPolygonF>
#include <QWidget>
#include <cstdint>
#include <vector>

// The success rate of each finished series, oldest to newest, with the moving average of five
// series, drawn with QPainter in the palette's colours so that it reads on light and dark
// themes. Its accessible description says what the lines show; Tab stops at it.
class TSuccessChart : public QWidget {
    Q_OBJECT
public:
    explicit TSuccessChart(QWidget* parent = nullptr);

    // Rates in whole percent, oldest first, and the end times of the first and last series.
    void SetSeries(std::vector<int> rates, int64_t firstEnded, int64_t lastEnded);

    // "12 series, last 85%, average of the last five 78%".
    QString Description() const;
    // Averaged over the series up to each one, at most five.
    const std::vector<double>& Averages() const { return averages_; }

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QRect PlotArea() const;
    void Lay();

    std::vector<int> rates_;
    std::vector<double> averages_;
    QString first_;
    QString last_;
    QRect plot_;
    QPolygonF rateLine_;
    QPolygonF averageLine_;
};

// A date under the chart, "14 Mar 2026", with the names of the months of the language in use
// ("14 März 2026" in German), as the translation writes a date.
QString ChartDate(int64_t millis);

// The points of a line through the values (0 to 100) over the plot, left to right; where there
// are more values than pixel columns, each column keeps only its lowest and highest value,
// which draws the same picture.
QPolygonF ChartLine(const std::vector<double>& values, const QRectF& plot);

// The mean of each value with up to four before it.
std::vector<double> MovingAverage(const std::vector<int>& values);
