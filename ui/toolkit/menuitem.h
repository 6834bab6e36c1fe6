#pragma once

#include <QObject>
#include <functional>
#include <string>

class QAction;
class QMenu;

// A menu item whose check mark changes only when the program sets it: Qt's checkable actions
// toggle themselves on a click, which would let the marks of a radio-like group drift from the
// options they stand for.
class TMenuItem : public QObject {
    Q_OBJECT
public:
    TMenuItem(QAction* action, bool checkable, std::function<void()> onClick);

    QAction* Action() const { return action_; }

    bool Checked() const { return checked_; }
    void SetChecked(bool checked);

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    // Runs the handler at once, inside the caller, while the item itself is enabled.
    void Click();

private:
    void Triggered();

    QAction* action_;
    std::function<void()> onClick_;
    bool checked_ = false;
    bool enabled_ = true;
};
