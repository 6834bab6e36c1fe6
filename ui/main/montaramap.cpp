// The window's side of the map panel: what the quiz tells the panel, and "Show map".
#include <QLineEdit>

#include "ui/main/mappanel.h"
#include "ui/main/montara.h"
#include "ui/map/mapview.h"
#include "ui/toolkit/menuitem.h"
#include "ui/toolkit/screenplace.h"

void TfMontara::FitMapPanel() {
    if (pLayout) {
        pLayout->Fit();
    }
}

bool TfMontara::HasSummit(size_t mountain) const {
    return pMapPanel->HasSummit(mountain);
}

// The map stays shown while it is the answer control.
void TfMontara::MapQuizSetUp() {
    pMapPanel->QuizSetUp(sList, aQuizMountains);
    mOptionsMap->SetEnabled(KindInfo(Kind()).Answer != TAnswerControl::Map);
}

void TfMontara::MapAnswerJudged(bool right) {
    pMapPanel->AnswerJudged(iAsked, aMountains[iAsked], edName->text(), right,
                            KindInfo(Kind()).Answer == TAnswerControl::Map, sUnit, aCountryNames);
}

// Without the map the window is exactly the strip's size again, and no longer maximised.
void TfMontara::mOptionsMapClick(QObject*) {
    mOptionsMap->SetChecked(!mOptionsMap->Checked());
    KeepMapShown(mOptionsMap->Checked());
    if (!mOptionsMap->Checked() && (windowState() & Qt::WindowMaximized)) {
        setWindowState(windowState() & ~Qt::WindowMaximized);
    }
    FitMapPanel();
    resize(width(), pLayout->WindowHeight(mOptionsMap->Checked()));
    KeepOnScreen(*this);
    FitMapPanel();
}
