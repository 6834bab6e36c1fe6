/*
 * Measures and paints the map's legend as a rounded box of rows, flowing into further columns when
 * the height is short. Size and Draw both take their rows per column from RowsPerColumn and their
 * text width from the widest row, so a box made by Size fits what Draw puts in it, provided the
 * font is the same.
 */
#include "ui/map/maplegend.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

constexpr double Padding = 5;
constexpr double SymbolWidth = 18;
constexpr double ColumnGap = 10;

double RowHeight(const QFont& font) {
    return std::max(18.0, QFontMetricsF(font).height() + 2);
}

}  // namespace

// A height of 100 with rows of 18 gives (100 - 10) / 18 = 5 rows. The result is at least 1, even
// for a tiny height, so callers can divide by it.
int TMapLegend::RowsPerColumn(const QFont& font, double maximumHeight) const {
    const int fit = static_cast<int>((maximumHeight - 2 * Padding) / RowHeight(font));
    return std::max(1, std::min(static_cast<int>(rows_.size()), fit));
}

QSizeF TMapLegend::Size(const QFont& font, double maximumHeight) const {
    if (rows_.empty()) {
        return {};
    }
    const QFontMetricsF metrics(font);
    const int perColumn = RowsPerColumn(font, maximumHeight);
    // Rounds up: 7 rows at 5 a column give (7 + 4) / 5 = 2 columns.
    const int columns = static_cast<int>((rows_.size() + perColumn - 1) / perColumn);
    double widest = 0;
    for (const TLegendRow& row : rows_) {
        widest = std::max(widest, metrics.horizontalAdvance(row.Text));
    }
    const double column = SymbolWidth + widest;
    return {2 * Padding + columns * column + (columns - 1) * ColumnGap,
            2 * Padding + perColumn * RowHeight(font)};
}

void TMapLegend::Draw(QPainter& painter, TMapSprites& sprites, const QRectF& box, const QFont& font,
                      const TMapColors& colors) const {
    if (rows_.empty()) {
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colors.Border, 1));
    painter.setBrush(colors.Halo);
    // The half pixel inset keeps the one pixel outline inside the box and on whole pixels.
    painter.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    painter.setFont(font);
    painter.setPen(colors.Text);
    const QFontMetricsF metrics(font);
    const double rowHeight = RowHeight(font);
    // The extra pixel keeps rounding in the division from losing a row in a box that Size made
    // exactly high enough; rows are at least 18 high, so it cannot add one there.
    const int perColumn = RowsPerColumn(font, box.height() + 1);
    double widest = 0;
    for (const TLegendRow& row : rows_) {
        widest = std::max(widest, metrics.horizontalAdvance(row.Text));
    }
    for (size_t i = 0; i < rows_.size(); ++i) {
        // Fills column by column: at 5 a column, row 6 lands in column 1, second from the top.
        const double x = box.left() + Padding +
                         static_cast<double>(i / perColumn) * (SymbolWidth + widest + ColumnGap);
        const double y = box.top() + Padding + static_cast<double>(i % perColumn) * rowHeight;
        sprites.Draw(painter, rows_[i].Sprite, QPointF(x + SymbolWidth / 2 - 2, y + rowHeight / 2),
                     rows_[i].Class);
        painter.drawText(QRectF(x + SymbolWidth, y, widest + 1, rowHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, rows_[i].Text);
    }
    painter.restore();
}
