// The statistics over a store of 100,000 answers, each beside its floor measured in the same
// run: opening the window (its queries and texts) beside a bare SELECT that reads every answer
// into memory (target at most 3), and drawing the chart beside plain QPainter::drawPolyline of
// the same points (target at most 1.5). The start-up over such a store is startup_bench's.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "mountaindata/mountains.h"
#include "progress/progressstore.h"
#include "quiz/quizlist.h"
#include "ui/statistics/statisticswindow.h"
#include "ui/statistics/successchart.h"

namespace {

constexpr int Answers = 100'000;
constexpr int PerSeries = 20;

double Seconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A home whose store holds 5,000 finished series of twenty answers over Europe's elevations,
// written in one transaction (answer by answer it would take minutes), its items rebuilt.
struct TFilledHome {
    QTemporaryDir home;
    TMountains mountains;
    std::unique_ptr<TProgressStore> store;

    TFilledHome() {
        ReadMountains(mountains, ALTIQUEST_DATA_DIR);
        qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral(".local/share")).toUtf8());
        qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toUtf8());
        store = std::make_unique<TProgressStore>();
        TQuizList europe;
        BuildQuizList("EU", mountains, europe);
        QSqlDatabase db = store->Database();
        QSqlQuery query(db);
        query.exec(QStringLiteral("BEGIN"));
        QSqlQuery series(db);
        series.prepare(QStringLiteral(
            "INSERT INTO series (id, started, ended, list, kind, unit, questions, outcome)"
            " VALUES (?, ?, ?, 'EU', 0, 'm', 20, 'finished')"));
        QSqlQuery answer(db);
        answer.prepare(
            QStringLiteral("INSERT INTO answer (series, answered, mountain, kind, given, correct,"
                           " is_right) VALUES (?, ?, ?, 0, 'between 2,950 and 3,100',"
                           " 'between 3,100 and 3,300', ?)"));
        qint64 time = 1'700'000'000'000LL;
        for (int n = 0; n < Answers; ++n) {
            const int id = n / PerSeries + 1;
            if (n % PerSeries == 0) {
                series.addBindValue(id);
                series.addBindValue(time);
                series.addBindValue(time + 600'000);
                series.exec();
            }
            answer.addBindValue(id);
            answer.addBindValue(time += 1000);
            answer.addBindValue(QString::fromStdString(
                ShownName(mountains[europe[(n * 7) % europe.size()]].Name, "EU")));
            answer.addBindValue((n * 13) % 10 < 7 ? 1 : 0);
            answer.exec();
        }
        QSqlQuery item(db);
        item.prepare(QStringLiteral("INSERT INTO item VALUES (?, ?, ?, ?, ?, ?, ?)"));
        for (const TStoredItem& stored : store->RebuildItems()) {
            for (const QVariant& value :
                 {QVariant(stored.Mountain), QVariant(stored.Kind), QVariant(stored.State.Box),
                  QVariant(stored.State.Asked), QVariant(stored.State.FalseCount),
                  QVariant(qint64(stored.State.LastAnswer)), QVariant(qint64(stored.State.Due))}) {
                item.addBindValue(value);
            }
            item.exec();
        }
        query.exec(QStringLiteral("COMMIT"));
    }
};

TFilledHome& Home() {
    static TFilledHome home;
    return home;
}

std::vector<TfStatistics::TListName> Lists() {
    return {{"EU", QStringLiteral("Mountains of Europe")}, {"--", QStringLiteral("World")}};
}

struct TAnswerRow {
    qint64 id, series, answered;
    QString mountain;
    int kind;
    QString given, correct;
    bool right, repeat;
};

void BM_OpenStatistics(benchmark::State& state) {
    TFilledHome& home = Home();
    double step = 0;
    double floor = 0;
    for (auto _ : state) {
        step += Seconds([&] {
            TfStatistics window(home.store, home.mountains, Lists());
            window.ShowFor("EU", 0);
            window.close();
        });
        floor += Seconds([&] {
            std::vector<TAnswerRow> rows;
            QSqlQuery query(home.store->Database());
            query.setForwardOnly(true);
            query.exec(QStringLiteral("SELECT * FROM answer"));
            while (query.next()) {
                rows.push_back({query.value(0).toLongLong(), query.value(1).toLongLong(),
                                query.value(2).toLongLong(), query.value(3).toString(),
                                query.value(4).toInt(), query.value(5).toString(),
                                query.value(6).toString(), query.value(7).toBool(),
                                query.value(8).toBool()});
            }
            benchmark::DoNotOptimize(rows.data());
        });
    }
    state.counters["step_ms"] = 1e3 * step / state.iterations();
    state.counters["floor_ms"] = 1e3 * floor / state.iterations();
    state.counters["ratio"] = step / floor;
}

// The chart as the window shows it, with 5,000 series, beside the two lines of the same points
// drawn with plain drawPolyline in the same pens on the same image.
void BM_DrawChart(benchmark::State& state) {
    std::vector<int> rates;
    for (int i = 0; i < Answers / PerSeries; ++i) {
        rates.push_back(55 + (i * 37) % 40);
    }
    TSuccessChart chart;
    chart.resize(chart.sizeHint());
    chart.SetSeries(rates, 1'700'000'000'000LL, 1'800'000'000'000LL);
    const std::vector<double> values(rates.begin(), rates.end());
    QImage image(chart.size(), QImage::Format_ARGB32_Premultiplied);
    const QRectF plot = QRectF(image.rect()).adjusted(40, 30, -40, -50);
    QPolygonF rateLine;
    QPolygonF averageLine;
    for (size_t i = 0; i < values.size(); ++i) {
        const double x = plot.left() + plot.width() * i / (values.size() - 1);
        rateLine << QPointF(x, plot.bottom() - plot.height() * values[i] / 100);
        averageLine << QPointF(x, plot.bottom() - plot.height() * chart.Averages()[i] / 100);
    }
    double step = 0;
    double floor = 0;
    for (auto _ : state) {
        step += Seconds([&] { chart.render(&image); });
        floor += Seconds([&] {
            QPainter painter(&image);
            painter.setPen(QPen(chart.palette().color(QPalette::Highlight), 1.5));
            painter.drawPolyline(rateLine);
            painter.setPen(QPen(chart.palette().color(QPalette::Text), 2.5));
            painter.drawPolyline(averageLine);
        });
    }
    state.counters["step_us"] = 1e6 * step / state.iterations();
    state.counters["floor_us"] = 1e6 * floor / state.iterations();
    state.counters["ratio"] = step / floor;
}

BENCHMARK(BM_OpenStatistics)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawChart)->Iterations(200)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication::setApplicationName(QStringLiteral("Altiquest"));
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::printf("Targets: statistics window ratio <= 3, chart ratio <= 1.5.\n");
    return 0;
}
