// A quiz player for the crash test: opens the store at the path given and answers for ever,
// printing each answer's id once its transaction is committed, until it is killed.
#include <QCoreApplication>
#include <QThread>
#include <cstdio>
#include <random>

#include "progress/progressstore.h"

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: store_player FILE SEED\n");
        return 2;
    }
    TProgressStore store(QString::fromLocal8Bit(argv[1]));
    for (const TStoreReport& report : store.TakeReports()) {
        if (report.Event != TStoreEvent::Migrated) {
            std::fprintf(stderr, "store event %d (problem %d): %s\n",
                         static_cast<int>(report.Event), static_cast<int>(report.Problem),
                         report.Detail.toLocal8Bit().constData());
        }
    }
    if (!store.InFile()) {
        return 1;
    }
    std::mt19937 draw(static_cast<unsigned>(std::stoul(argv[2])));
    for (;;) {
        const auto mode = static_cast<TSeriesMode>(draw() % 3);
        store.BeginSeries(
            {QStringLiteral("EU"), static_cast<int>(draw() % 4), QStringLiteral("m"), 10, mode, 0});
        for (int i = 0; i < 10; ++i) {
            const bool right = draw() % 3 != 0;
            const int64_t id = store.StoreAnswer(
                {QStringLiteral("Peak %1").arg(draw() % 12), static_cast<int>(draw() % 4),
                 right ? QStringLiteral("Alps") : QStringLiteral("Andes"), QStringLiteral("Alps"),
                 right});
            if (id == 0 || !store.InFile()) {
                return 1;
            }
            std::printf("%lld\n", static_cast<long long>(id));
            std::fflush(stdout);
            // Between two answers a person takes far longer than this; without any pause one
            // player could keep the file to itself past the other's busy timeout.
            QThread::usleep(500);
        }
        store.EndSeries(draw() % 2 ? TSeriesOutcome::Finished : TSeriesOutcome::Cancelled);
    }
}
