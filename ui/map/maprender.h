#pragma once

#include <QImage>

#include "mountaindata/mapprojection.h"
#include "mountaindata/planemap.h"
#include "ui/map/mapstyle.h"

class QPainter;

// Draws the rings as the projection places them, into a painter whose device is `ratio` pixels
// a map pixel: land with its borders, holes as water. Only the rings that reach the rows from
// top to bottom (map pixels) are drawn, and of each ring the points less than a third of a
// device pixel from the last one drawn are left out, which the eye cannot tell from the whole.
void DrawRings(QPainter& painter, const TPlaneMap& plane, const TMapProjection& projection,
               const TMapColors& colors, double width, double top, double bottom, qreal ratio);

// The whole map into the image (its device pixels and ratio set): water, then the rings, its
// rows shared out in bands over the threads of the machine; each band copied into `copy` as
// well, when given (of the same size and format).
void RenderMap(QImage& image, QImage* copy, const TPlaneMap& plane,
               const TMapProjection& projection, const TMapColors& colors);
