#pragma once

#include <QColor>
#include <QImage>
#include <QPalette>
#include <map>

class QPainter;

// Calm colours, chosen for the palette's lightness so that land and water read on both.
struct TMapColors {
    QColor Water, Land, Border, Text, Halo, Mark, Asked, Right, False, CountryText;
};
TMapColors ColorsFor(const QPalette& palette);

// The elevation classes of the explore layer, 0 (the lowest) to 9: one hue running from green
// through yellow to brown and purple, each step lighter or darker than the last, so that the
// order reads without colour too.
constexpr int ClassCount = 10;
QColor ClassColor(int index);

// The marks' shapes. Right and false differ by shape as well as colour (a disc, a diamond);
// the summit and the explore marks are triangles, the user's mark a cross.
enum class TSprite { Right, False, Cross, SmallCross, Summit, Selected, Class };

// How far each shape reaches from its centre, in pixels: what a label keeps clear of, and
// where a pointer over it finds it.
double SpriteRadius(TSprite sprite);

// The shapes, each drawn once into a small picture of its own (antialiased outlines cost far
// more than copying) at the device's pixel ratio and copied into place at every use.
class TMapSprites {
public:
    // cls: the class of a TSprite::Class mark.
    void Draw(QPainter& painter, TSprite sprite, const QPointF& centre, int cls = 0);
    // After a change of palette or pixel ratio.
    void Forget() { pictures_.clear(); }
    void SetLook(const QPalette& palette, qreal ratio);

private:
    const QImage& Picture(TSprite sprite, int cls);

    QPalette palette_;
    qreal ratio_ = 1;
    std::map<int, QImage> pictures_;
};
