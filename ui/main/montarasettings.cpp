// What the main window keeps between runs: the options, read back at start-up, its place, and
// the progress that the statistics window shows.
#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include "mountaindata/datafiles.h"
#include "progress/progressstore.h"
#include "quiz/elevations.h"
#include "ui/main/montara.h"
#include "ui/main/placewatch.h"
#include "ui/main/settings.h"
#include "ui/statistics/statisticswindow.h"
#include "ui/toolkit/caption.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/menuitem.h"
#include "ui/toolkit/qtext.h"
#include "ui/toolkit/screenplace.h"

namespace {

// A place from another set of screens (a monitor unplugged since) would hide the window.
bool FitsOnAScreen(const QRect& frame) {
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen->availableGeometry().contains(frame)) {
            return true;
        }
    }
    return false;
}

TQuizKind KindNamed(const QString& name) {
    for (const TQuizKindInfo& info : QuizKinds) {
        if (name == QLatin1String(info.SettingsName)) {
            return info.Kind;
        }
    }
    return TQuizKind::Elevation;  // the settings let no other name through
}

}  // namespace

// A first start's options, before anything is read.
void TfMontara::SetDefaults() {
    sList = StdStr(TSettings::Default(TSetting::List));
    iQuestionsSet = TSettings::Default(TSetting::Questions).toInt();
    sUnit = StdStr(TSettings::Default(TSetting::Unit));
    for (TMenuItem* item : aListItems) {
        item->SetChecked(item == ListItem(sList));
    }
    const bool manual = TSettings::DefaultFlag(TSetting::RegionEntry);
    mOptionsRegionManual->SetChecked(manual);
    mOptionsRegionSelection->SetChecked(!manual);
    mOptionsFeet->SetChecked(TSettings::DefaultFlag(TSetting::Unit));
    laUElevation->setText(UnitSymbol(sUnit));
    mOptionsMap->SetChecked(TSettings::DefaultFlag(TSetting::MapShown));
    // The language in the settings is the one this start speaks, so it is shown even when the
    // data cannot be read and the kept quiz is never set up: it can be chosen anew all the same.
    ShowLanguageChosen(TSettings().Value(TSetting::Language));
}

// A kept kind that cannot be set up (a data folder without the summits or a list's ranges)
// gives way to the first start's kind over the kept list, and the user is told why.
void TfMontara::SetUpKeptQuiz() {
    const TSettings kept;
    iQuestionsSet = kept.Value(TSetting::Questions).toInt();
    if (StdStr(kept.Value(TSetting::Unit)) != sUnit) {
        mOptionsFeet->Click();
    }
    if (kept.Flag(TSetting::RegionEntry) != mOptionsRegionManual->Checked()) {
        (kept.Flag(TSetting::RegionEntry) ? mOptionsRegionManual : mOptionsRegionSelection)
            ->Click();
    }
    const std::string list = StdStr(kept.Value(TSetting::List));
    if (TMenuItem* item = ListItem(list); item && list != sList) {
        item->Click();
    }
    if (kept.Flag(TSetting::MapShown) != mOptionsMap->Checked()) {
        mOptionsMap->Click();
    }
    TQuizKind kind = KindNamed(kept.Value(TSetting::Kind));
    const std::string reason = RefusalReason(kind, KindInfo(kind).WorldOnly ? WorldListCode : sList,
                                             mOptionsRegionManual->Checked());
    if (!reason.empty()) {
        Dialogs().MessageBox(WindowCaption(), reason, TMsgKind::Warning);
        kind = KindNamed(TSettings::Default(TSetting::Kind));
    }
    KindItem(kind)->Click();
    SetUpKeptPlace(kept);
    // Only now: the steps above would write half the remembered quiz over the rest.
    oSettings.emplace(kept.Path());
    pPlaceWatch = std::make_unique<TPlaceWatch>(*this, [this] { KeepPlace(); });
}

// The size first, since whether the frame fits depends on it; without the map the window has
// the strip's height whatever was kept. A maximised window shows maximised, and keeps the
// place and size it goes back to.
void TfMontara::SetUpKeptPlace(const TSettings& kept) {
    if (const std::optional<QSize> size = kept.Size()) {
        resize(*size);
    }
    if (const std::optional<QPoint> place = kept.Place()) {
        if (FitsOnAScreen(FrameAt(*this, *place))) {
            move(*place);
        }
    }
    KeepOnScreen(*this);
    FitMapPanel();
    if (kept.Flag(TSetting::Maximised) && mOptionsMap->Checked()) {
        setWindowState(windowState() | Qt::WindowMaximized);
    }
}

void TfMontara::KeepPlace() {
    const bool maximised = windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
    oSettings->KeepFlag(TSetting::Maximised, maximised);
    if (!maximised && !(windowState() & Qt::WindowMinimized)) {
        oSettings->KeepPlace(pos());
        oSettings->KeepSize(size());
    }
}

void TfMontara::KeepOptions() {
    if (!oSettings) {
        return;
    }
    oSettings->Keep(TSetting::List, QStr(sList));
    oSettings->Keep(TSetting::Kind, QLatin1String(KindInfo(Kind()).SettingsName));
    oSettings->Keep(TSetting::Questions, QString::number(iQuestionsSet));
    oSettings->Keep(TSetting::Unit, QStr(sUnit));
    oSettings->KeepFlag(TSetting::RegionEntry, mOptionsRegionManual->Checked());
}

void TfMontara::KeepMapShown(bool shown) {
    if (oSettings) {
        oSettings->KeepFlag(TSetting::MapShown, shown);
    }
}

void TfMontara::mQuizStatisticsClick(QObject*) {
    if (!aProgress.Store()) {
        return;
    }
    if (!fStatistics) {
        std::vector<TfStatistics::TListName> lists;
        for (int row = 0; row < MountainListCount; ++row) {
            lists.emplace_back(MountainLists[row].Code,
                               aListItems[row]->Action()->text().remove(QLatin1Char('&')));
        }
        // The series kept for "Repeat mistakes" are gone with the old file.
        fStatistics =
            new TfStatistics(aProgress.Store(), aMountains, std::move(lists), this, [this] {
                ForgetSeries();
                ReportStore();
            });
    }
    fStatistics->ShowFor(sList, iQuizType);
}
