#include "ui/toolkit/eventwatch.h"

#include <utility>

TEventWatch::TEventWatch(QObject* owner, TEventReaction react)
    : QObject(owner), react_(std::move(react)) {}

TEventWatch& TEventWatch::Watch(QObject& watched) {
    watched.installEventFilter(this);
    return *this;
}

bool TEventWatch::eventFilter(QObject* watched, QEvent* event) {
    return react_(*watched, *event);
}

TEventWatch& WatchEvents(QObject& watched, TEventReaction react, QObject* owner) {
    return (new TEventWatch(owner ? owner : &watched, std::move(react)))->Watch(watched);
}
