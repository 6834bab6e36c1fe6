#include "ui/main/screenreader.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include "ui/main/montara.h"

namespace {

// The range label names whichever of its two controls is shown; the entry mode switches them
// in several places, so the label follows their visibility.
class TBuddyFollowsShown : public QObject {
public:
    explicit TBuddyFollowsShown(QLabel& label) : QObject(&label), label_(label) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            label_.setBuddy(static_cast<QWidget*>(watched));
        }
        return false;
    }

private:
    QLabel& label_;
};

void AnnounceVerdicts(QLineEdit& edEval) {
    QObject::connect(&edEval, &QLineEdit::textChanged, &edEval, [&edEval](const QString& text) {
        if (text.isEmpty()) {
            return;  // a new question clears the field
        }
        Announce(edEval);  // the verdict is the field's value
    });
}

}  // namespace

void Announce(QWidget& widget) {
    QAccessibleEvent alert(&widget, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void ConnectScreenReader(TfMontara& w) {
    w.Label1->setBuddy(w.edName);
    w.laElevation->setBuddy(w.cobElevation);
    w.laContinent->setBuddy(w.cobContinent);
    w.laCountries->setBuddy(w.cbCountry1);
    w.laEval->setBuddy(w.sgEval);
    w.laRegion->setBuddy(w.cobRegion);
    auto* follower = new TBuddyFollowsShown(*w.laRegion);
    w.edRegion->installEventFilter(follower);
    w.cobRegion->installEventFilter(follower);
    AnnounceVerdicts(*w.edEval);
}
