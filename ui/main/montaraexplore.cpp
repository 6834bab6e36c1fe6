// Explore in the main window: the list's mountains on the map, in a table and behind a search
// field instead of the quiz's controls; leaving gives the quiz back as it was. Nothing of
// explore is scored or kept.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTableView>

#include "quiz/elevations.h"
#include "quiz/mountainlists.h"
#include "quiz/phase.h"
#include "ui/main/explorer.h"
#include "ui/main/mappanel.h"
#include "ui/main/montara.h"
#include "ui/toolkit/caption.h"
#include "ui/toolkit/menuitem.h"
#include "ui/toolkit/qtext.h"
#include "ui/toolkit/screenplace.h"

bool TfMontara::Exploring() const {
    return pExplorer && pExplorer->Shown();
}

bool TfMontara::MapShown() const {
    return mOptionsMap->Checked() || Exploring();
}

void TfMontara::mQuizExploreClick(QObject*) {
    if (Exploring()) {
        LeaveExplore();
    } else {
        EnterExplore();
    }
}

void TfMontara::EnterExplore() {
    mQuizExplore->SetChecked(false);
    if (Exploring() || PhaseOf(*btQuestion) == TPhase::Answer) {
        return;
    }
    TQuizShown shown{
        stTitle->text(),       edName->text(), laFacts->text(), {}, QApplication::focusWidget(),
        mOptionsMap->Enabled()};
    QWidget& client = *static_cast<QScrollArea*>(centralWidget())->widget();
    for (QWidget* control : client.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        shown.Hidden.emplace_back(control, control->isHidden());
    }
    oQuizShown = std::move(shown);

    QWidget* quizControls[] = {laUElevation, edRegion, laCountries, edEval, btCancel, laFacts};
    for (QWidget* control : quizControls) {
        control->hide();
    }
    for (QWidget* control : laQuizLabels) {
        control->hide();
    }
    for (QWidget* control : cobQuizCombos) {
        control->hide();
    }
    for (QWidget* control : cbCountries) {
        control->hide();
    }
    edName->clear();
    const TMountainListInfo* list = MountainList(sList);
    //: The title while exploring: %1 the program's caption, %2 the mountain list's title.
    stTitle->setText(
        tr("%1: %2 - Explore map.")
            .arg(QStr(WindowCaption()), list ? ShownListText(list->Title) : QString()));
    mOptionsMap->SetEnabled(false);
    mQuizExplore->SetChecked(true);

    const bool mapWasHidden = !mOptionsMap->Checked();
    TQuizList mountains;
    BuildQuizList(sList, aMountains, mountains);
    pExplorer->Show(aMountains, mountains, sList, sUnit,
                    ListLimits(sList, aContinents, aWorldLimits), aCountryNames,
                    [this](size_t position) -> std::optional<TGeoPoint> {
                        if (!HasSummit(position)) {
                            return std::nullopt;
                        }
                        return pMapPanel->Summit(position);
                    });
    pLayout->ShowBeside(true);
    // Without "Show map" the window grows by the panel, and shrinks again afterwards.
    if (mapWasHidden) {
        resize(width(), pLayout->WindowHeight(true));
        KeepOnScreen(*this);
        FitMapPanel();
    }
    edSearch->setFocus(Qt::OtherFocusReason);
}

void TfMontara::LeaveExplore() {
    if (!Exploring()) {
        return;
    }
    // The map back at its quiz size first, so that it takes its quiz view back as it was.
    pLayout->ShowBeside(false);
    pExplorer->Hide();
    const TQuizShown shown = std::move(*oQuizShown);
    oQuizShown.reset();
    for (const auto& [control, hidden] : shown.Hidden) {
        control->setHidden(hidden);
    }
    stTitle->setText(shown.Title);
    edName->setText(shown.Name);
    edName->setCursorPosition(0);
    laFacts->setText(shown.Facts);
    mOptionsMap->SetEnabled(shown.MapItemEnabled);
    mQuizExplore->SetChecked(false);
    FitMapPanel();
    if (shown.Focus && shown.Focus->isVisible()) {
        shown.Focus->setFocus(Qt::OtherFocusReason);
    }
}

void TfMontara::ExploreAround(const std::function<void()>& change) {
    const bool exploring = Exploring();
    LeaveExplore();
    change();
    if (exploring) {
        EnterExplore();
    }
}
