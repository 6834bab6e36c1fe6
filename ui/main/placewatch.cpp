/*
 * A single-shot timer, restarted by each change, delays keep(); close, hide and destruction call
 * it early if the timer still runs.
 */
#include "ui/main/placewatch.h"

#include <QEvent>
#include <QWidget>
#include <utility>

#include "ui/toolkit/eventwatch.h"

TPlaceWatch::TPlaceWatch(QWidget& window, std::function<void()> keep) : keep_(std::move(keep)) {
    timer_.setSingleShot(true);
    timer_.setInterval(300);
    QObject::connect(&timer_, &QTimer::timeout, [this] { keep_(); });
    watch_ = std::make_unique<TEventWatch>(nullptr, [this, &window](QObject&, QEvent& event) {
        const QEvent::Type type = event.type();
        if ((type == QEvent::Move || type == QEvent::Resize || type == QEvent::WindowStateChange) &&
            window.isVisible()) {
            // Moves at 0, 100 and 200 ms give one call, at about 500.
            timer_.start();
        } else if (event.type() == QEvent::Close || event.type() == QEvent::Hide) {
            KeepNow();
        }
        return false;
    });
    watch_->Watch(window);
}

TPlaceWatch::~TPlaceWatch() {
    // Ended first, so that no event restarts the timer after KeepNow().
    watch_.reset();
    KeepNow();
}

void TPlaceWatch::KeepNow() {
    // A hide after a close finds the timer stopped, so keep() is not called twice.
    if (timer_.isActive()) {
        timer_.stop();
        keep_();
    }
}
