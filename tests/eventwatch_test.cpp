// Our layer's additions to Qt's event and accessibility handling: watching events, and a line
// edit read whole by screen readers.
#include <gtest/gtest.h>
#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QWidget>
#include <memory>
#include <vector>

#include "ui/toolkit/eventwatch.h"
#include "ui/toolkit/wholeline.h"

namespace {

const QEvent::Type Ping = static_cast<QEvent::Type>(QEvent::User + 1);

void Reached(QObject& object) {
    QEvent ping(Ping);
    QCoreApplication::sendEvent(&object, &ping);
}

class TReceiver : public QObject {
public:
    int pings = 0;

protected:
    bool event(QEvent* event) override {
        if (event->type() == Ping) {
            ++pings;
            return true;
        }
        return QObject::event(event);
    }
};

TEST(WatchEvents, SeesEachEventFirstAndMayStopIt) {
    TReceiver watched;
    TReceiver other;
    std::vector<QObject*> seen;
    bool stop = false;
    TEventWatch& watch = WatchEvents(watched, [&](QObject& object, QEvent& event) {
        if (event.type() == Ping) {
            seen.push_back(&object);
        }
        return stop && event.type() == Ping;
    });
    Reached(watched);
    EXPECT_EQ(seen, std::vector<QObject*>{&watched});
    EXPECT_EQ(watched.pings, 1);
    Reached(other);
    EXPECT_EQ(seen.size(), 1u) << "another object is not watched";
    watch.Watch(other);
    Reached(other);
    EXPECT_EQ(seen.back(), &other);

    stop = true;
    Reached(watched);
    EXPECT_EQ(watched.pings, 1) << "stopped by the watch";
    EXPECT_EQ(seen.size(), 3u);
}

TEST(WatchEvents, EndsWithItsOwnerOrWhenDeleted) {
    TReceiver watched;
    int seen = 0;
    const auto count = [&seen](QObject&, QEvent& event) {
        seen += event.type() == Ping;
        return false;
    };
    auto owner = std::make_unique<QObject>();
    WatchEvents(watched, count, owner.get());
    Reached(watched);
    EXPECT_EQ(seen, 1);
    owner.reset();
    Reached(watched);
    EXPECT_EQ(seen, 1) << "gone with its owner";

    delete &WatchEvents(watched, count);
    Reached(watched);
    EXPECT_EQ(seen, 1) << "deleted";
    EXPECT_EQ(watched.pings, 3);
}

// Qt tells a line edit's attributes as runs of no length, from which Orca leaves out the last
// character; the field's interface tells one run over the whole text, even where Qt made its
// own interface first, as it does for a name given before.
TEST(ReadWholeLine, TellsOneRunOverTheWholeText) {
    for (const bool named : {false, true}) {
        QLineEdit field;
        if (named) {
            field.setAccessibleName(QStringLiteral("Evaluation"));
            ASSERT_NE(QAccessible::queryAccessibleInterface(&field), nullptr);
        }
        field.setReadOnly(true);
        ReadWholeLine(field);
        field.setText(QStringLiteral("between 3901 and 4200"));
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&field);
        ASSERT_NE(reader, nullptr);
        QAccessibleTextInterface* text = reader->textInterface();
        ASSERT_NE(text, nullptr) << named;
        for (const int offset : {0, 5, 20}) {
            int start = -1;
            int end = -1;
            text->attributes(offset, &start, &end);
            EXPECT_EQ(start, 0) << named << " at " << offset;
            EXPECT_EQ(end, 21) << named << " at " << offset;
        }
        EXPECT_EQ(text->characterCount(), 21);
        EXPECT_EQ(text->text(17, 21), "4200");
        EXPECT_EQ(reader->text(QAccessible::Value), field.text());
        EXPECT_EQ(reader->text(QAccessible::Name), named ? "Evaluation" : "");
        EXPECT_TRUE(reader->state().readOnly);
        EXPECT_EQ(reader->role(), QAccessible::EditableText);
    }
}

}  // namespace
