#include "ui/toolkit/screenplace.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <algorithm>

#include "ui/toolkit/eventwatch.h"

namespace {

// The start of a span of the given length inside [first, first + room): as near as possible to
// where it was, and at the start when it is longer than the room.
int Inside(int start, int length, int first, int room) {
    return std::max(first, std::min(start, first + room - length));
}

}  // namespace

QRect PlacedInside(const QRect& frame, const QRect& available) {
    if (available.isEmpty() || available.contains(frame)) {
        return frame;
    }
    const int width = std::min(frame.width(), available.width());
    const int height = std::min(frame.height(), available.height());
    return QRect(Inside(frame.left(), width, available.left(), available.width()),
                 Inside(frame.top(), height, available.top(), available.height()), width, height);
}

std::optional<QPoint> PlaceClearOf(const QSize& box, const QRect& keepClear, const QRect& window,
                                   const QRect& available) {
    constexpr int Gap = 8;
    const int acrossWindow = window.center().x() + 1 - box.width() / 2;
    const int besideClear = keepClear.center().y() + 1 - box.height() / 2;
    const QPoint candidates[] = {
        {acrossWindow, keepClear.top() - Gap - box.height()},
        {window.right() + 1 + Gap, besideClear},
        {window.left() - Gap - box.width(), besideClear},
        {acrossWindow, keepClear.bottom() + 1 + Gap},
    };
    for (const QPoint& candidate : candidates) {
        const QRect placed = PlacedInside(QRect(candidate, box), available);
        if (placed.size() == box && !placed.intersects(keepClear)) {
            return placed.topLeft();
        }
    }
    return std::nullopt;
}

QMargins FrameMargins(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    if (frame != client) {
        return QMargins(client.left() - frame.left(), client.top() - frame.top(),
                        frame.right() - client.right(), frame.bottom() - client.bottom());
    }
    constexpr int Border = 4;
    return QMargins(Border, window.style()->pixelMetric(QStyle::PM_TitleBarHeight), Border, Border);
}

QRect FrameAt(const QWidget& window, const QPoint& topLeft) {
    const QMargins margins = FrameMargins(window);
    return QRect(topLeft, window.size().grownBy(margins));
}

namespace {

// Before a window is shown, its position is its frame's (Qt moves the frame there once it
// knows it); once shown, its frame's position once the frame is known.
void Place(QWidget& window, const QMargins& margins) {
    QScreen* screen = QGuiApplication::screenAt(window.geometry().center());
    if (!screen) {
        screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    }
    if (!screen) {
        return;
    }
    const QRect frame(window.pos(), window.size().grownBy(margins));
    const QRect placed = PlacedInside(frame, screen->availableGeometry());
    if (placed == frame) {
        return;
    }
    window.resize(window.size() - (frame.size() - placed.size()));
    window.move(placed.topLeft());
}

// Right after a window is shown the window manager has not yet put it in its frame; a window
// moved then would be moved by its client area, its title bar left above the screen. It is
// placed once the frame is known, or as it is when none comes within a second.
void PlaceOnceFramed(QWidget& window) {
    auto* wait = new QTimer(&window);
    wait->setInterval(0);
    QObject::connect(wait, &QTimer::timeout, &window, [&window, wait, ticks = 0]() mutable {
        constexpr int Ticks = 50;
        const bool framed = window.frameGeometry() != window.geometry();
        wait->setInterval(20);
        if (window.isVisible() && !framed && ++ticks < Ticks) {
            return;
        }
        wait->stop();
        wait->deleteLater();
        // A window shown without a frame has none: no window manager draws one.
        if (window.isVisible()) {
            Place(window, framed ? FrameMargins(window) : QMargins());
        }
    });
    wait->start();
}

}  // namespace

void KeepOnScreen(QWidget& window) {
    Place(window, FrameMargins(window));
    static const char* const watched = "altiquestKeptOnScreen";
    if (!window.property(watched).toBool()) {
        window.setProperty(watched, true);
        WatchEvents(window, [&window](QObject&, QEvent& event) {
            if (event.type() == QEvent::Show) {
                PlaceOnceFramed(window);
            }
            return false;
        });
    }
}

namespace {

// The scroll value along one axis that shows the span [start, end) of the content in a view of
// the given size, moving as little as possible from value. A span larger than the view stays
// where it is while part of it shows (the map, say), and otherwise shows from its start.
int ValueShowing(int value, int view, int start, int end) {
    if (end - start > view) {
        return end <= value || start >= value + view ? start : value;
    }
    if (start < value) {
        return start;
    }
    return end > value + view ? end - view : value;
}

void ShowInScroller(QScrollArea& scroller, const QWidget& control) {
    constexpr int Margin = 6;
    const QRect rect(control.mapTo(scroller.widget(), QPoint(0, 0)), control.size());
    const QSize view = scroller.viewport()->size();
    QScrollBar* across = scroller.horizontalScrollBar();
    QScrollBar* down = scroller.verticalScrollBar();
    across->setValue(ValueShowing(across->value(), view.width(), rect.left() - Margin,
                                  rect.right() + 1 + Margin));
    down->setValue(ValueShowing(down->value(), view.height(), rect.top() - Margin,
                                rect.bottom() + 1 + Margin));
}

}  // namespace

void KeepFocusInView(QScrollArea& scroller) {
    QObject::connect(qApp, &QApplication::focusChanged, &scroller,
                     [&scroller](QWidget*, QWidget* now) {
                         if (now && scroller.widget() && scroller.widget()->isAncestorOf(now)) {
                             ShowInScroller(scroller, *now);
                         }
                     });
}
