#pragma once

#include <QTimer>
#include <functional>
#include <memory>

class QWidget;
class TEventWatch;

// Keeps a window's place and size once the user has moved, resized, maximised or restored it.
// A drag moves the window many times; the place is kept when it has come to rest, and at the
// latest when the window closes or the watch ends: its owner ends it before what keep() writes
// to goes.
class TPlaceWatch {
public:
    TPlaceWatch(QWidget& window, std::function<void()> keep);
    ~TPlaceWatch();

private:
    void KeepNow();

    std::function<void()> keep_;
    QTimer timer_;
    std::unique_ptr<TEventWatch> watch_;
};
