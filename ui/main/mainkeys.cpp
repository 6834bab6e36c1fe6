#include "ui/main/mainkeys.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include "ui/main/montara.h"

namespace {

class TMainKeys : public QObject {
public:
    explicit TMainKeys(TfMontara& window) : QObject(&window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        auto* widget = qobject_cast<QWidget*>(watched);
        // The menu bar, reached with Alt or F10, keeps Return and Escape for its menus.
        if (!widget || widget->window() != &window_ || qobject_cast<QMenuBar*>(widget)) {
            return false;
        }
        return Handle(*widget, *static_cast<QKeyEvent*>(event));
    }

private:
    static bool Plain(const QKeyEvent& key) {
        return (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    }

    static bool Press(QPushButton& button) {
        if (button.isVisible() && button.isEnabled()) {
            button.click();
        }
        return true;
    }

    bool Handle(QWidget& target, const QKeyEvent& key) {
        switch (key.key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                return Plain(key) && Press(*window_.btQuestion);
            case Qt::Key_Escape:
                // Only a running series is cancelled; before Start there is nothing to end.
                return Plain(key) && window_.btQuestion->text() != QLatin1String("Start") &&
                       Press(*window_.btCancel);
            default:
                break;
        }
        const int box = key.key() - Qt::Key_1;
        if (box < 0 || box > 4 || !Plain(key) || qobject_cast<QLineEdit*>(&target)) {
            return false;
        }
        QCheckBox* boxes[] = {window_.cbCountry1, window_.cbCountry2, window_.cbCountry3,
                              window_.cbCountry4, window_.cbCountry5};
        QCheckBox& chosen = *boxes[box];
        if (!chosen.isVisible() || !chosen.isEnabled()) {
            return false;
        }
        chosen.click();
        return true;
    }

    TfMontara& window_;
};

}  // namespace

void InstallMainKeys(TfMontara& window) {
    qApp->installEventFilter(new TMainKeys(window));
}
