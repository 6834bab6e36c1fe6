#include "ui/toolkit/menuitem.h"

#include <QAction>

#include "ui/toolkit/guard.h"

TMenuItem::TMenuItem(QAction* action, bool checkable, std::function<void()> onClick)
    : QObject(action), action_(action), onClick_(std::move(onClick)) {
    action_->setCheckable(checkable);
    action_->setChecked(false);
    connect(action_, &QAction::triggered, this, &TMenuItem::Triggered);
}

void TMenuItem::SetChecked(bool checked) {
    checked_ = checked;
    action_->setChecked(checked);
}

void TMenuItem::SetEnabled(bool enabled) {
    enabled_ = enabled;
    action_->setEnabled(enabled);
}

void TMenuItem::Click() {
    if (enabled_ && onClick_) {
        onClick_();
    }
}

void TMenuItem::Triggered() {
    // Qt has already toggled the mark; put back the one the program set.
    action_->setChecked(checked_);
    Guarded([this] { Click(); });
}
