#pragma once

#include <QFont>
#include <QRectF>
#include <QString>
#include <vector>

#include "ui/map/mapstyle.h"

class QPainter;

// The map's small legend: one row a shape, the shape and what it stands for.
struct TLegendRow {
    TSprite Sprite;
    int Class = 0;  // of a TSprite::Class row
    QString Text;
};

class TMapLegend {
public:
    void SetRows(std::vector<TLegendRow> rows) { rows_ = std::move(rows); }
    const std::vector<TLegendRow>& Rows() const { return rows_; }
    bool Empty() const { return rows_.empty(); }

    // The legend's size in the font; rows that do not fit the height go to a second column.
    QSizeF Size(const QFont& font, double maximumHeight) const;
    void Draw(QPainter& painter, TMapSprites& sprites, const QRectF& box, const QFont& font,
              const TMapColors& colors) const;

private:
    int RowsPerColumn(const QFont& font, double maximumHeight) const;

    std::vector<TLegendRow> rows_;
};
