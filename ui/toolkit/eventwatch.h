#pragma once

#include <QObject>
#include <functional>

class QEvent;

// What a watch does with an event that reaches the watched object: true stops it there.
using TEventReaction = std::function<bool(QObject& watched, QEvent& event)>;

// Shows every event of the watched object to the reaction before the object gets it, for as
// long as the returned watch lives: it belongs to owner (by default the watched object itself),
// and deleting it ends the watch. One watch may be put on further objects with Watch().
class TEventWatch : public QObject {
public:
    TEventWatch(QObject* owner, TEventReaction react);
    TEventWatch& Watch(QObject& watched);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TEventReaction react_;
};

TEventWatch& WatchEvents(QObject& watched, TEventReaction react, QObject* owner = nullptr);
