#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

class QScrollArea;
class QWidget;

// A window's frame placed in the screen's available room: unchanged where it fits, otherwise
// moved in by the least distance, and cut to the room where it is larger.
QRect PlacedInside(const QRect& frame, const QRect& available);

// Where a box's frame of the given size goes so that it covers nothing of keepClear (the marks
// on the map): over the part of the window above it (the control strip), else beside the
// window, right then left, else below keepClear; always inside the available room. nullopt
// where no such place is clear.
std::optional<QPoint> PlaceClearOf(const QSize& box, const QRect& keepClear, const QRect& window,
                                   const QRect& available);

// The frame around a top-level window's client area: as the window manager drew it once
// known, until then the style's title bar and a thin border.
QMargins FrameMargins(const QWidget& window);
// The frame the window would have with its top left at the given place.
QRect FrameAt(const QWidget& window, const QPoint& topLeft);

// Keeps a top-level window's frame on the screen it is on (the primary one before it is
// shown), so that a large scale factor cannot put its buttons out of reach nor its title bar
// above the screen.
void KeepOnScreen(QWidget& window);

// A scroll area cut smaller than its contents scrolls, only as far as needed, to the control
// that gets the keyboard focus, however it got it.
void KeepFocusInView(QScrollArea& scroller);
