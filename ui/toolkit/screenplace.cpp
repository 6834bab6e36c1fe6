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

namespace {

// Before a window is shown its frame is unknown; it is taken as the style's title bar and a
// thin border, and the place is checked again with the real frame once it is shown.
QRect FrameOf(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    if (frame != window.geometry()) {
        return frame;
    }
    const int title = window.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    constexpr int border = 4;
    return frame.adjusted(-border, -title, border, border);
}

void Place(QWidget& window) {
    QScreen* screen = QGuiApplication::screenAt(window.geometry().center());
    if (!screen) {
        screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    }
    if (!screen) {
        return;
    }
    const QRect frame = FrameOf(window);
    const QRect room = screen->availableGeometry();
    const QRect placed = PlacedInside(frame, room);
    if (placed == frame) {
        return;
    }
    int height = window.height() - (frame.height() - placed.height());
    if (placed.width() < frame.width()) {
        // Cut narrower than its contents, the window scrolls sideways; it grows by the scroll
        // bar where the screen has room, so that it needs no vertical scroll bar as well.
        const int bar = window.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        height += std::clamp(room.bottom() - placed.bottom(), 0, bar);
    }
    window.resize(window.width() - (frame.width() - placed.width()), height);
    window.move(placed.topLeft());
}

}  // namespace

void KeepOnScreen(QWidget& window) {
    Place(window);
    static const char* const watched = "altiquestKeptOnScreen";
    if (!window.property(watched).toBool()) {
        window.setProperty(watched, true);
        WatchEvents(window, [&window](QObject&, QEvent& event) {
            if (event.type() == QEvent::Show) {
                QTimer::singleShot(0, &window, [&window] { Place(window); });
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
