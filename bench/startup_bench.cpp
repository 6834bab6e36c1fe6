// Start-up as whole processes: the program as far as its first shown window beside a minimal Qt
// main window with a menu bar, started in turn so that a drift of the machine's speed hits both
// alike: with no store, and over stores of 100,000 and 1,000,000 answers, which are built once
// per run in the build folder. Prints the median wall time and peak memory (the child's maximum
// resident set) of each, and the median of their ratios to the minimal window's run beside them.
// "Shown" is as far as show() and the first turn of the event loop, for both.
//   startup_bench [--brief]     --brief: one run of each, only to show that all of it runs
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "mountaindata/mountains.h"
#include "progress/progressstore.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int Runs = 21;
constexpr double TimeTarget = 1.3;
constexpr double MemoryTarget = 1.5;
constexpr int PerSeries = 20;

struct TRun {
    double Seconds = -1;  // negative: the run failed
    double PeakMb = 0;
};

// One run of the program beside this one, in the given home.
TRun TimedRun(const std::string& program, const std::string& home) {
    std::vector<std::string> environment{"HOME=" + home, "XDG_CONFIG_HOME=" + home + "/.config",
                                         "XDG_DATA_HOME=" + home + "/.local/share",
                                         "XDG_CACHE_HOME=" + home + "/.cache",
                                         "QT_QPA_PLATFORM=offscreen"};
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string entry = *variable;
        const std::string name = entry.substr(0, entry.find('='));
        if (name != "HOME" && name.rfind("XDG_", 0) != 0 && name != "QT_QPA_PLATFORM") {
            environment.push_back(entry);
        }
    }
    std::vector<char*> envp;
    for (std::string& entry : environment) {
        envp.push_back(entry.data());
    }
    envp.push_back(nullptr);
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    // Qt's notes on the offscreen platform are not the benchmark's output.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &quiet, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) {
        return {};
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return {};
    }
    return {wall.count(), usage.ru_maxrss / 1024.0};
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A home whose store holds finished series of twenty answers over Europe's elevations, a few
// false in each, the last one too, so that the start offers to repeat it: a learner's file
// after years of daily play. The store makes the file; the answers are made up by SQLite itself
// in one transaction, without a journal (nothing needs to survive a crash here), and the learning
// boxes are worked out here as the answers go.
bool FillStore(const std::string& home, int answers, const std::vector<QString>& names) {
    fs::remove_all(home);
    const QString path = QString::fromStdString(home + "/.local/share/Altiquest/progress.sqlite");
    {
        TProgressStore store(path);
        if (!store.InFile()) {
            return false;
        }
    }
    bool filled = false;
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
        db.setDatabaseName(path);
        filled = db.open();
        QSqlQuery query(db);
        const auto run = [&](const QString& sql) {
            filled = filled && query.exec(sql);
            if (!filled) {
                std::fprintf(stderr, "%s: %s\n", qPrintable(sql),
                             qPrintable(query.lastError().text()));
            }
        };
        run(QStringLiteral("PRAGMA journal_mode = OFF"));
        run(QStringLiteral("PRAGMA synchronous = OFF"));
        run(QStringLiteral("BEGIN"));
        run(QStringLiteral("CREATE TEMP TABLE names (id INTEGER PRIMARY KEY, name TEXT)"));
        QSqlQuery name(db);
        name.prepare(QStringLiteral("INSERT INTO names (id, name) VALUES (?, ?)"));
        for (size_t i = 0; i < names.size(); ++i) {
            name.addBindValue(static_cast<int>(i));
            name.addBindValue(names[i]);
            filled = filled && name.exec();
        }
        const qint64 start = 1'600'000'000'000LL;
        run(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE "
                           "i < %1) INSERT INTO series (id, started, ended, list, kind, unit, "
                           "questions, outcome) SELECT i, %2 + (i - 1) * %3 * 1000, %2 + i * %3 "
                           "* 1000, 'EU', 0, 'm', %3, 'finished' FROM n")
                .arg(answers / PerSeries)
                .arg(start)
                .arg(PerSeries));
        run(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE "
                           "i < %1) INSERT INTO answer (series, answered, mountain, kind, given, "
                           "correct, is_right) SELECT i / %2 + 1, %3 + (i + 1) * 1000, (SELECT "
                           "name FROM names WHERE id = i % %4), 0, 'between 2,950 and "
                           "3,100', 'between 3,100 and 3,300', (i * 13) % 10 < 7 FROM n")
                .arg(answers - 1)
                .arg(PerSeries)
                .arg(start)
                .arg(names.size()));
        std::map<QString, TItemState> items;
        std::set<QString> inSeries;
        for (int n = 0; n < answers; ++n) {
            if (n % PerSeries == 0) {
                inSeries.clear();
            }
            const QString& mountain = names[static_cast<size_t>(n) % names.size()];
            items[mountain] = Judged(items[mountain], (n * 13) % 10 < 7,
                                     inSeries.insert(mountain).second, start + (n + 1) * 1000LL);
        }
        QSqlQuery item(db);
        item.prepare(QStringLiteral("INSERT INTO item VALUES (?, 0, ?, ?, ?, ?, ?)"));
        for (const auto& [mountain, state] : items) {
            for (const QVariant& value :
                 {QVariant(mountain), QVariant(state.Box), QVariant(state.Asked),
                  QVariant(state.FalseCount), QVariant(qint64(state.LastAnswer)),
                  QVariant(qint64(state.Due))}) {
                item.addBindValue(value);
            }
            filled = filled && item.exec();
        }
        run(QStringLiteral("COMMIT"));
        run(QStringLiteral("PRAGMA journal_mode = WAL"));  // as the program keeps its file
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fill"));
    return filled;
}

struct THome {
    const char* Name;
    std::string Path;
};

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const bool brief = argc > 1 && std::strcmp(argv[1], "--brief") == 0;
    const int runs = brief ? 1 : Runs;
    const std::string self = fs::absolute(argv[0]).string();
    const std::string folder = self.substr(0, self.rfind('/') + 1);
    const std::string program = folder + "startup_window";
    const std::string floor = folder + "minimal_window";
    const std::string homes = folder + "startup-homes";

    TMountains mountains;
    ReadMountains(mountains, ALTIQUEST_DATA_DIR);
    std::vector<QString> europe;
    for (const TMountain& mountain : mountains) {
        if (mountain.Continent == "EU") {
            europe.push_back(QString::fromStdString(mountain.Name));
        }
    }
    std::vector<THome> cases = {{"no store", homes + "/empty"},
                                {"100,000 answers", homes + "/hundred-thousand"},
                                {"1,000,000 answers", homes + "/million"}};
    fs::remove_all(cases[0].Path);
    fs::create_directories(cases[0].Path);
    const auto building = std::chrono::steady_clock::now();
    if (europe.empty() || !FillStore(cases[1].Path, 100'000, europe) ||
        !FillStore(cases[2].Path, 1'000'000, europe)) {
        std::fprintf(stderr, "the stores could not be built in %s\n", homes.c_str());
        return 1;
    }
    const std::chrono::duration<double> built = std::chrono::steady_clock::now() - building;
    std::printf("Stores of 100,000 and 1,000,000 answers built in %.1f s\n", built.count());

    // Warm-up: libraries and fonts into the page cache.
    TimedRun(program, cases[0].Path);
    TimedRun(floor, cases[0].Path);
    std::vector<std::vector<TRun>> times(cases.size());
    std::vector<TRun> floors;
    for (int run = 0; run < runs; ++run) {
        for (size_t c = 0; c < cases.size(); ++c) {
            floors.push_back(TimedRun(floor, cases[0].Path));
            times[c].push_back(TimedRun(program, cases[c].Path));
            if (floors.back().Seconds < 0 || times[c].back().Seconds < 0) {
                std::fprintf(stderr, "a start-up run failed\n");
                return 1;
            }
        }
    }
    const auto median = [](const std::vector<TRun>& results, double TRun::*field) {
        std::vector<double> values;
        for (const TRun& result : results) {
            values.push_back(result.*field);
        }
        return Median(values);
    };
    // Each run beside the minimal window's run just before it, so that a drift of the
    // machine's load between rounds moves neither ratio.
    const auto pairedRatio = [&](size_t c, double TRun::*field) {
        std::vector<double> ratios;
        for (size_t run = 0; run < times[c].size(); ++run) {
            ratios.push_back(times[c][run].*field / (floors[run * cases.size() + c].*field));
        }
        return Median(ratios);
    };
    std::printf(
        "Start-up to the first shown window, medians of %d alternating runs (offscreen):\n"
        "  minimal Qt main window with a menu bar: %.3f s, peak memory %.1f MB\n",
        runs, median(floors, &TRun::Seconds), median(floors, &TRun::PeakMb));
    for (size_t c = 0; c < cases.size(); ++c) {
        const double time = pairedRatio(c, &TRun::Seconds);
        const double memory = pairedRatio(c, &TRun::PeakMb);
        std::printf(
            "  Altiquest, %-17s  %.3f s: ratio %.2f (target <= %.1f) %s; peak memory %.1f MB: "
            "ratio %.2f (target <= %.1f) %s\n",
            cases[c].Name, median(times[c], &TRun::Seconds), time, TimeTarget,
            time <= TimeTarget ? "met" : "MISSED", median(times[c], &TRun::PeakMb), memory,
            MemoryTarget, memory <= MemoryTarget ? "met" : "MISSED");
    }
    return 0;
}
