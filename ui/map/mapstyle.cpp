/*
 * Holds the map's colours and draws its marks. A mark is painted once into a small square picture,
 * cached by shape and class, and afterwards copied to wherever it is needed. The pictures depend
 * on the palette and the pixel ratio, so SetLook empties the cache when either changes and Picture
 * refills it on demand. SpriteRadius is kept by hand beside the drawing code, so a shape that
 * changes size there needs its radius changed too.
 */
#include "ui/map/mapstyle.h"

#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <array>
#include <utility>

namespace {

constexpr int Side = 24;  // of each picture, in pixels

// Points up, as y grows downwards, around the origin: a half of 8 reaches from -8 to 6 in height
// and 8 to either side.
QPolygonF Triangle(double half) {
    return QPolygonF({QPointF(0, -half), QPointF(half, 0.75 * half), QPointF(-half, 0.75 * half)});
}

void DrawCross(QPainter& painter, double arm, double width, const TMapColors& colors) {
    // The halo goes first at twice the width and the mark over it, so a mark 2.5 wide keeps a rim
    // of 1.25 on both sides.
    for (const auto& [pen, w] : {std::pair{colors.Halo, width * 2}, {colors.Mark, width}}) {
        painter.setPen(QPen(pen, w, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(-arm, -arm), QPointF(arm, arm));
        painter.drawLine(QPointF(-arm, arm), QPointF(arm, -arm));
    }
}

}  // namespace

// The colours fill TMapColors by position, so the order here must follow the order of its fields.
// Lightness runs from 0 to 255; a window colour below the middle takes the dark set.
TMapColors ColorsFor(const QPalette& palette) {
    if (palette.color(QPalette::Window).lightness() < 128) {
        return {QColor(0x1a, 0x2a, 0x3a), QColor(0x3d, 0x42, 0x36),      QColor(0x6f, 0x75, 0x66),
                QColor(0xf2, 0xf2, 0xf2), QColor(0x10, 0x14, 0x18, 200), QColor(0x9c, 0xc2, 0xff),
                QColor(0xff, 0xb3, 0x3b), QColor(0x4c, 0xd0, 0x6a),      QColor(0xff, 0x5f, 0x57),
                QColor(0xb8, 0xbc, 0xae)};
    }
    return {QColor(0xc6, 0xdb, 0xea), QColor(0xef, 0xeb, 0xdd),      QColor(0x9b, 0x97, 0x86),
            QColor(0x1a, 0x1a, 0x1a), QColor(0xff, 0xff, 0xff, 210), QColor(0x1b, 0x3f, 0xb8),
            QColor(0xc2, 0x5e, 0x00), QColor(0x1e, 0x8c, 0x3a),      QColor(0xcc, 0x1f, 0x1f),
            QColor(0x6b, 0x66, 0x55)};
}

QColor ClassColor(int index) {
    static const std::array<QColor, ClassCount> colors = {
        QColor(0x1a, 0x98, 0x50), QColor(0x66, 0xbd, 0x63), QColor(0xa6, 0xd9, 0x6a),
        QColor(0xd9, 0xef, 0x8b), QColor(0xfe, 0xe0, 0x8b), QColor(0xfd, 0xae, 0x61),
        QColor(0xd7, 0x6a, 0x30), QColor(0xa5, 0x3d, 0x1b), QColor(0x7a, 0x2e, 0x6e),
        QColor(0x4b, 0x1d, 0x5c)};
    // An index out of range takes the nearest end's colour instead of reading past the array.
    return colors[static_cast<size_t>(std::clamp(index, 0, ClassCount - 1))];
}

double SpriteRadius(TSprite sprite) {
    switch (sprite) {
        case TSprite::Right:
        case TSprite::False:
            return 6;
        case TSprite::Cross:
            // The arm of 7 plus half the halo's width of 5.
            return 9.5;
        case TSprite::SmallCross:
            return 5;
        case TSprite::Summit:
            return 9;
        case TSprite::Selected:
            return 10;
        case TSprite::Class:
            return 7;
    }
    return 6;
}

// Comparing first makes repeated calls with the same look cheap: the pictures survive them.
void TMapSprites::SetLook(const QPalette& palette, qreal ratio) {
    if (ratio != ratio_ || palette != palette_) {
        palette_ = palette;
        ratio_ = ratio;
        Forget();
    }
}

void TMapSprites::Draw(QPainter& painter, TSprite sprite, const QPointF& centre, int cls) {
    // The picture's origin lies at its middle, so half a side is taken off to put that middle on
    // the centre.
    painter.drawImage(centre - QPointF(Side / 2.0, Side / 2.0), Picture(sprite, cls));
}

// The reference points into the cache: adding other pictures leaves it valid, but Forget, or
// SetLook with a new look, ends it.
const QImage& TMapSprites::Picture(TSprite sprite, int cls) {
    // Class 3 of TSprite::Class, which is 6 in the enum, gets key 603. Classes must stay below 100
    // to keep keys apart; other shapes ignore cls and share one picture.
    const int key = static_cast<int>(sprite) * 100 + (sprite == TSprite::Class ? cls : 0);
    QImage& picture = pictures_[key];
    if (!picture.isNull()) {
        return picture;
    }
    // At a ratio of 2 the picture has 48 by 48 device pixels. Setting the ratio before the painter
    // starts lets the shapes below be given in the same 24 units at any ratio.
    picture = QImage(QSize(Side, Side) * ratio_, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio_);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // Moves the origin to the middle, around which the shapes are drawn; what reaches beyond 12
    // units from it would be cut off.
    painter.translate(Side / 2.0, Side / 2.0);
    const TMapColors colors = ColorsFor(palette_);
    switch (sprite) {
        case TSprite::Right:
            painter.setPen(QPen(colors.Halo, 1.5));
            painter.setBrush(colors.Right);
            painter.drawEllipse(QPointF(0, 0), 4.5, 4.5);
            break;
        case TSprite::False:
            painter.setPen(QPen(colors.Halo, 1.5));
            painter.setBrush(colors.False);
            painter.drawPolygon(
                QPolygonF({QPointF(0, -5.5), QPointF(5.5, 0), QPointF(0, 5.5), QPointF(-5.5, 0)}));
            break;
        case TSprite::Cross:
            DrawCross(painter, 7, 2.5, colors);
            break;
        case TSprite::SmallCross:
            DrawCross(painter, 3.5, 1.6, colors);
            break;
        case TSprite::Summit:
            painter.setPen(QPen(colors.Halo, 1.5));
            painter.setBrush(colors.Asked);
            painter.drawPolygon(Triangle(8));
            break;
        case TSprite::Selected:
            painter.setPen(QPen(palette_.color(QPalette::Highlight), 2.5));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(QPointF(0, 1), 9, 9);
            break;
        case TSprite::Class:
            painter.setPen(QPen(colors.Text, 1));
            painter.setBrush(ClassColor(cls));
            painter.drawPolygon(Triangle(6));
            break;
    }
    return picture;
}
