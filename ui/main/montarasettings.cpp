// What the main window keeps between runs: the options, read back at start-up, its place, and
// the progress that the statistics window shows.
#include <QAction>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <array>
#include <functional>
#include <utility>

#include "mountaindata/datafiles.h"
#include "progress/progressstore.h"
#include "quiz/quizkinds.h"
#include "ui/main/montara.h"
#include "ui/main/settings.h"
#include "ui/statistics/statisticswindow.h"
#include "ui/toolkit/menuitem.h"

namespace {

// Keeps the window's place once the user has moved it. A drag moves the window many times; the
// place is written when it has come to rest, and at the latest when the window closes.
class TPlaceWatch : public QObject {
public:
    TPlaceWatch(QWidget& window, std::function<void()> keep)
        : QObject(&window), window_(window), keep_(std::move(keep)) {
        timer_.setSingleShot(true);
        timer_.setInterval(300);
        connect(&timer_, &QTimer::timeout, this, [this] { keep_(); });
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Move && window_.isVisible()) {
            timer_.start();
        } else if ((event->type() == QEvent::Close || event->type() == QEvent::Hide) &&
                   timer_.isActive()) {
            timer_.stop();
            keep_();
        }
        return false;
    }

private:
    QWidget& window_;
    std::function<void()> keep_;
    QTimer timer_;
};

// A place from another set of screens (a monitor unplugged since) would hide the window.
bool FitsOnAScreen(const QRect& frame) {
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen->availableGeometry().contains(frame)) {
            return true;
        }
    }
    return false;
}

using TListItems = std::array<std::pair<const char*, TMenuItem*>, 8>;

TListItems ListItems(const TfMontara& w) {
    return {{{"AF", w.mOptionsListAF},
             {"A1", w.moptionsListAS},
             {"A2", w.moptionsListAS2},
             {"AU", w.moptionsListAU},
             {"EU", w.moptionsListEU},
             {"NA", w.mOptionsListNA},
             {"SA", w.mOptionsListSA},
             {WorldListCode.c_str(), w.mOptionsListAll}}};
}

}  // namespace

void TfMontara::SetUpKeptQuiz() {
    const std::array<TMenuItem*, QuizKindCount> kindItems = {
        mQuizElevation, mQuizRegion, mQuizContinent, mQuizCountries, mQuizLocation};
    const TSettings kept;
    iQuestionsSet = kept.QuestionsSet().value_or(iQuestionsSet);
    if (kept.Unit().value_or(sUnit) != sUnit) {
        mOptionsFeet->Click();
    }
    if (const std::optional<bool> manual = kept.RegionManual()) {
        (*manual ? mOptionsRegionManual : mOptionsRegionSelection)->Click();
    }
    const std::string list = kept.List().value_or(sList);
    for (const auto& [code, item] : ListItems(*this)) {
        if (code == list && code != sList) {
            item->Click();
        }
    }
    if (const std::optional<bool> shown = kept.MapShown();
        shown && *shown != mOptionsMap->Checked()) {
        mOptionsMap->Click();
    }
    kindItems[kept.Kind().value_or(ElevationKind)]->Click();
    if (const std::optional<QPoint> place = kept.Place()) {
        if (FitsOnAScreen(QRect(*place, frameGeometry().size()))) {
            move(*place);
        }
    }
    // Only now: the steps above would write half the remembered quiz over the rest.
    oSettings.emplace(kept.Path());
    new TPlaceWatch(*this, [this] { oSettings->KeepPlace(pos()); });
}

void TfMontara::KeepOptions() {
    if (!oSettings) {
        return;
    }
    oSettings->KeepList(sList);
    oSettings->KeepKind(iQuizType);
    oSettings->KeepQuestionsSet(iQuestionsSet);
    oSettings->KeepUnit(sUnit);
    oSettings->KeepRegionManual(mOptionsRegionManual->Checked());
}

void TfMontara::KeepMapShown(bool shown) {
    if (oSettings) {
        oSettings->KeepMapShown(shown);
    }
}

void TfMontara::mQuizStatisticsClick(QObject*) {
    if (!aStore) {
        return;
    }
    if (!fStatistics) {
        std::vector<TfStatistics::TListName> lists;
        for (const auto& [code, item] : ListItems(*this)) {
            lists.emplace_back(code, item->Action()->text().remove(QLatin1Char('&')));
        }
        // The series kept for "Repeat mistakes" are gone with the old file.
        fStatistics = new TfStatistics(aStore, aMountains, std::move(lists), this, [this] {
            ForgetSeries();
            ReportStore();
        });
    }
    fStatistics->ShowFor(sList, iQuizType);
}
