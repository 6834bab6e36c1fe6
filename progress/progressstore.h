#pragma once

#include <QSqlDatabase>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "progress/leitner.h"
#include "progress/moveaside.h"
#include "progress/records.h"
#include "progress/sessionlog.h"
#include "progress/storeevent.h"
#include "progress/storefile.h"

class TAnswerWriter;

// Every judged answer of the quiz, kept in a SQLite file (Qt's QSQLITE driver), WAL journal,
// synchronous=FULL, foreign_keys=ON, one connection. PRAGMA user_version holds the layout's
// version (StoreVersion in progress/schema.h), PRAGMA application_id our mark
// (StoreApplicationId). Times are milliseconds since 1970 UTC.
//
// series  one quiz series from "Start" on
//   id INTEGER PRIMARY KEY, started, ended (NULL while open), list (list code, "--" the world),
//   kind (quiz kind number), unit ("m", "ft"), questions (number asked for),
//   outcome ('finished', 'cancelled', 'open'), mode ('normal', 'repeat': asks the mistakes of
//   the series "repeats" names, 'weakest': "Practise weakest"), repeats (series id or NULL)
// answer  append-only (triggers refuse UPDATE and DELETE): one judged answer
//   id INTEGER PRIMARY KEY, series, answered (time), mountain (name as shown), kind,
//   given and correct (the answers as shown), is_right (0/1), is_repeat (0/1: of a repeat
//   series)
// item    the learning state of a mountain in a kind, always equal to a rebuild from answer
//   (mountain, kind) PRIMARY KEY, box (0 never asked .. 5), asked, false_count, last_answer,
//   due (0 while in box 0); indexed by kind (item_kind)
// file_check  one row: checked, when the file was last found whole by PRAGMA integrity_check
//
// The file is checked in the background once it is open (TFileCheck): whole after a program
// that used it did not end normally (TRunMark) or when its last whole check is a week old,
// quickly otherwise. Faults never stop the quiz: a damaged file, or another program's database,
// is moved aside to "<file>.broken-<date>" and a new one started; when the damage is found while
// the quiz runs (by the check, or by a write), the new file gets every series of the session
// again. A file of a newer version is left untouched; a file or folder that cannot be used, or a
// write that fails, turns the store to an in-memory database for the rest of the session, which
// takes the learning boxes and the series still referred to along. A file that another program
// moved away (a reset) is followed to the file now at the path. Each of these leaves a report
// for the window (TakeReports); no call throws.
class TProgressStore {
public:
    using TClock = std::function<TMillis()>;
    struct TOptions {
        TClock Clock;  // empty: the system clock
        int BusyTimeoutMs = 5000;
        // Called on the check's own thread when the background check of the file has its
        // verdict, for the owner to call ActOnCheck on its own.
        std::function<void()> CheckEnded;
    };

    // QStandardPaths::AppDataLocation + "/progress.sqlite".
    static QString DefaultPath();

    explicit TProgressStore(const QString& path = DefaultPath());
    TProgressStore(const QString& path, TOptions options);
    ~TProgressStore();
    TProgressStore(const TProgressStore&) = delete;
    TProgressStore& operator=(const TProgressStore&) = delete;

    TStoreState State() const { return file_.State(); }
    bool InFile() const { return State() == TStoreState::InFile; }
    const QString& Path() const { return file_.Path(); }
    // The one connection, for the tests and benchmarks that fill or inspect a store.
    QString ConnectionName() const { return file_.ConnectionName(); }
    QSqlDatabase Database() const { return file_.Database(); }
    TMillis Now() const { return file_.Now(); }

    // What happened to the file since the last call, oldest first, each told once.
    std::vector<TStoreReport> TakeReports() { return file_.TakeReports(); }
    // Acts on the background check's verdict once it is in: a file found damaged is moved aside
    // now, which the next TakeReports tells. Nothing while the check runs.
    void ActOnCheck();
    // Waits until the background check of the file has ended, then acts on its verdict.
    void AwaitCheck();
    std::optional<TCheckDepth> CheckDepth() const { return file_.CheckDepth(); }
    // How often a file found damaged during the session was moved aside and its session's
    // series were written again into a new one, under new ids.
    int DamageMoves() const { return damageMoves_; }
    // The id in the file now of a series stored before the last such move; 0 for one that stayed
    // in the damaged file.
    int64_t MovedSeries(int64_t before) const;

    // When the path now names another file than the one open (another program reset the
    // progress), opens that one, and an open series begins again there; true when it did.
    // Every write does this first; a reader calls it before reading what it will act on.
    bool FollowPath();
    // How often FollowPath opened another file: series ids from before refer to the old one.
    int Replacements() const { return replacements_; }

    // The series that answers belong to until EndSeries or the next BeginSeries.
    void BeginSeries(const TSeriesStart& start);
    // Stores the answer and updates its item in one transaction; the answer's id, or 0 when no
    // series is open or it could not be stored anywhere.
    int64_t StoreAnswer(const TAnswerRecord& answer);
    void EndSeries(TSeriesOutcome outcome);
    // The series that answers now go to; 0 between series.
    int64_t OpenSeries() const { return series_; }

    // These read nothing (an empty result) when the store cannot be read.
    std::vector<TStoredItem> Items() const;
    // The item table worked out from the answers alone.
    std::vector<TStoredItem> RebuildItems() const;
    std::map<QString, TItemState> ItemsOfKind(int kind) const;
    // The last series of all when it was over the list in the kind, else 0.
    int64_t LastSeries(const QString& list, int kind) const;
    // What is left to repeat of the series.
    TRepeatable Repeatable(int64_t series) const;

    // The statistics of a list in a kind; these throw TStoreError, for the window to say why
    // it shows nothing. Every series with an answer, in the order started:
    std::vector<TSeriesTally> SeriesTallies(const QString& list, int kind) const;
    // The mountains most often answered falsely, at most `most`, most often first:
    std::vector<TFalseCount> MostFalse(const QString& list, int kind, int most) const;
    // How many of the mountains (by the names the quiz shows) are in each learning box:
    std::array<int, TopBox + 1> BoxCounts(int kind, const std::vector<QString>& mountains) const;

private:
    template <typename TWrite>
    auto Written(const TWrite& write) -> decltype(write(std::declval<TAnswerWriter&>()));
    TAnswerWriter& Writer();
    void FallBack(const TStoreError& error);
    void MoveDamagedAside();
    void NoteLastSeries();

    TStoreFile file_;
    std::unique_ptr<TAnswerWriter> writer_;  // on the connection of writerGeneration_
    int writerGeneration_ = -1;
    int64_t series_ = 0;
    std::optional<TSeriesStart> seriesStart_;
    int64_t lastAtOpen_ = 0;  // the last series of all when the file was opened
    int64_t lastEnded_ = 0;   // the last series this store ended
    int replacements_ = 0;
    TSessionLog session_;               // what the session stored in the file open
    std::map<int64_t, int64_t> moved_;  // series ids before the last damage move, to those after
    int damageMoves_ = 0;
};
