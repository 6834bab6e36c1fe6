#include "ui/main/screenreader.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include "ui/main/montara.h"
#include "ui/toolkit/eventwatch.h"

namespace {

// A new question clears the field, and with it the facts of the last verdict.
void ForgetFactsWithTheVerdict(QLineEdit& edEval) {
    QObject::connect(&edEval, &QLineEdit::textChanged, &edEval, [&edEval](const QString& text) {
        if (text.isEmpty()) {
            edEval.setAccessibleDescription(QString());
        }
    });
}

void TellNothing(QAccessibleEvent*) {}

}  // namespace

void Announce(QWidget& widget) {
    QAccessibleEvent alert(&widget, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void WriteVerdict(QLineEdit& edEval, const QString& verdict) {
    if (edEval.hasFocus()) {
        edEval.setText(verdict);
    } else {
        const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(&TellNothing);
        edEval.setText(verdict);
        edEval.setCursorPosition(0);  // where Orca reads the line from
        QAccessible::installUpdateHandler(previous);
    }
    Announce(edEval);  // the verdict is the field's value
}

void HearVerdict(QLineEdit& edEval, const QLabel& laFacts) {
    if (edEval.text().isEmpty()) {
        return;
    }
    edEval.setAccessibleDescription(laFacts.isHidden() ? QString() : laFacts.text());
    edEval.setFocus(Qt::OtherFocusReason);
}

void ConnectScreenReader(TfMontara& w) {
    w.Label1->setBuddy(w.edName);
    w.laElevation->setBuddy(w.cobElevation);
    w.laContinent->setBuddy(w.cobContinent);
    w.laCountries->setBuddy(w.cbCountry1);
    w.laEval->setBuddy(w.sgEval);
    w.laRegion->setBuddy(w.cobRegion);
    // The range label names whichever of its two controls is shown; the entry mode switches
    // them in several places, so the label follows their visibility.
    QLabel& range = *w.laRegion;
    WatchEvents(
        *w.edRegion,
        [&range](QObject& watched, QEvent& event) {
            if (event.type() == QEvent::Show) {
                range.setBuddy(static_cast<QWidget*>(&watched));
            }
            return false;
        },
        &range)
        .Watch(*w.cobRegion);
    ForgetFactsWithTheVerdict(*w.edEval);
}
