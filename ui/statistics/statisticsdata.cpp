#include "ui/statistics/statisticsdata.h"

#include "progress/progressstore.h"
#include "quiz/scoring.h"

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
        throw QStringLiteral("the progress cannot be read (%1)").arg(error.Detail);
    }
    return stats;
}
