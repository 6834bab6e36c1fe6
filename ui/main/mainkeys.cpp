/*
 * Plays the quiz by keyboard, turning key presses into the clicks a mouse would make. A watcher on
 * the application drops whatever is not a key press inside the main window and passes the rest to
 * one switch, where true means the key was taken and false leaves it to its widget.
 */
#include "ui/main/mainkeys.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include "quiz/phase.h"
#include "ui/main/montara.h"
#include "ui/toolkit/eventwatch.h"

namespace {

bool Plain(const QKeyEvent& key) {
    // Enter and digits on the numeric pad carry the keypad modifier, so it is masked out; Shift,
    // Ctrl or Alt still disqualify a key.
    return (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool Press(QPushButton& button) {
    if (button.isVisible() && button.isEnabled()) {
        button.click();
    }
    // Taken even when the button could not be clicked, so the key goes no further.
    return true;
}

bool Handle(TfMontara& window, QWidget& target, const QKeyEvent& key) {
    switch (key.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Explore's search and table take Return for their own.
            return !window.Exploring() && Plain(key) && Press(*window.btQuestion);
        case Qt::Key_Escape:
            if (window.Exploring() && Plain(key)) {
                window.mQuizExploreClick(nullptr);
                return true;
            }
            // Only a running series is cancelled; before Start there is nothing to end.
            return Plain(key) && PhaseOf(*window.btQuestion) != TPhase::Start &&
                   Press(*window.btCancel);
        default:
            break;
    }
    // Digit keys have consecutive codes: 3 gives 2 and so cbCountry3, while 0 gives -1 and 6 gives
    // 5, both turned away below.
    const int box = key.key() - Qt::Key_1;
    if (box < 0 || box > 4 || !Plain(key) || qobject_cast<QLineEdit*>(&target)) {
        return false;
    }
    QCheckBox* boxes[] = {window.cbCountry1, window.cbCountry2, window.cbCountry3,
                          window.cbCountry4, window.cbCountry5};
    QCheckBox& chosen = *boxes[box];
    if (!chosen.isVisible() || !chosen.isEnabled()) {
        return false;
    }
    // A click toggles, so the same digit pressed again unticks the box.
    chosen.click();
    return true;
}

}  // namespace

void InstallMainKeys(TfMontara& window) {
    WatchEvents(
        *qApp,
        [&window](QObject& watched, QEvent& event) {
            if (event.type() != QEvent::KeyPress) {
                return false;
            }
            auto* widget = qobject_cast<QWidget*>(&watched);
            // The menu bar, reached with Alt or F10, keeps Return and Escape for its menus.
            if (!widget || widget->window() != &window || qobject_cast<QMenuBar*>(widget)) {
                return false;
            }
            return Handle(window, *widget, static_cast<QKeyEvent&>(event));
        },
        &window);
}
