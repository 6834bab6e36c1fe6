#include "ui/statistics/statisticsdata.h"

#include <QCoreApplication>

#include "progress/progressstore.h"
#include "quiz/elevations.h"
#include "quiz/scoring.h"
#include "ui/toolkit/qtext.h"

int TSeriesResult::Rate() const {
    return SuccessRate(Right, Answers);
}

TStatistics ReadStatistics(TProgressStore& store, const QString& list, int kind,
                           const std::vector<QString>& mountains) {
    store.FollowPath();
    TStatistics stats;
    try {
        for (const TSeriesTally& tally : store.SeriesTallies(list, kind)) {
            const TSeriesResult result{tally.Ended, tally.Answers, tally.Right};
            ++stats.Series;
            stats.Answers += result.Answers;
            stats.Right += result.Right;
            if (tally.Finished) {
                stats.Finished.push_back(result);
                if (!stats.Best || result.Rate() >= stats.Best->Rate()) {
                    stats.Best = result;
                }
            }
        }
        stats.MostFalse = store.MostFalse(list, kind, MostFalseShown);
        stats.Boxes = store.BoxCounts(kind, mountains);
    } catch (const TStoreError& error) {
        throw error.Detail;
    }
    return stats;
}

QString GroupedCount(int count) {
    return QStr(NumberText(count));
}

QString PercentText(double percent) {
    //: A rate in whole percent ("73%"); written as the language writes percentages, for
    //: example "%1 %" in German and French.
    return QCoreApplication::translate("TfStatistics", "%1%").arg(QStr(NumberText(percent)));
}
