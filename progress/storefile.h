#pragma once

#include <QSqlDatabase>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "progress/carryover.h"
#include "progress/filecheck.h"
#include "progress/leitner.h"
#include "progress/runmark.h"
#include "progress/storeevent.h"

class TConnection;

// How the store's file stands.
enum class TStoreState {
    InFile,        // answers are stored in the file
    NewerVersion,  // the file is of a newer version and left untouched; answers kept in memory
    Unavailable,   // the file cannot be used; answers kept in memory
};

// The SQLite mark of a progress file of ours (PRAGMA application_id): "Altq" in ASCII. Files
// made before the mark was set carry 0 and are taken as ours; they get the mark at their next
// start.
constexpr int32_t StoreApplicationId = 0x416c7471;

// A file is checked whole after a program that used it did not end normally, and at least this
// often; else quickly, at every opening.
constexpr TMillis WholeCheckEvery = 7LL * 24 * 60 * 60 * 1000;

// The store's one connection and the life of its file: opening it, checking it in the
// background, moving a damaged one aside, making the layout or bringing it up to date, following
// the path to another file, and falling back to memory. Each step leaves its reports and throws
// nothing.
class TStoreFile {
public:
    using TClock = std::function<TMillis()>;

    // checkEnded is called on the check's own thread when a background check has its verdict.
    TStoreFile(QString path, TClock clock, int busyTimeoutMs, std::function<void()> checkEnded);
    ~TStoreFile();
    TStoreFile(const TStoreFile&) = delete;
    TStoreFile& operator=(const TStoreFile&) = delete;

    void Open();
    // True when the path no longer names the file that is open (it was moved away, or another
    // file took its place): a reset by another program.
    bool PathMoved() const;
    // Opens the file the path names now.
    void Reopen();
    // After a failed write: the session goes on in memory, with what was carried from the file.
    void FallBack(const QString& why, const TCarried& carried);

    TStoreState State() const { return state_; }
    const QString& Path() const { return path_; }
    QSqlDatabase Database() const;
    QString ConnectionName() const;
    TMillis Now() const { return clock_(); }
    // A change of connection (a reopening, the fall back): statements prepared before are void.
    int Generation() const { return generation_; }

    std::vector<TStoreReport> TakeReports() { return std::exchange(reports_, {}); }

    // The background check's verdict on the file open, once it is in: true, once, when it found
    // the file damaged, which ReplaceDamaged then moves aside. A file checked whole and found
    // sound keeps the time of it, and the marks of programs that did not end normally go.
    bool DamageFound();
    // Moves the damaged file aside and opens a new one at the path, as an opening does (into
    // memory when it cannot be moved).
    void ReplaceDamaged();
    // Waits until the background check of the file open has ended.
    void AwaitCheck() const;
    // How deep the background check of the file open goes; nullopt without one.
    std::optional<TCheckDepth> CheckDepth() const;

private:
    enum class TSetUp { Ready, Newer };

    void OpenFile();
    void StartCheck();
    TMillis LastWholeCheck() const;
    bool CheckedNewer();
    void MoveAside();
    TSetUp SetUp();
    void Create();
    QString Backup(int version);
    void Migrate(int version);
    void Connect(const QString& file);
    void Disconnect();
    void OpenMemory();
    void Report(TStoreEvent event, const QString& other = {},
                TStoreProblem problem = TStoreProblem::Sql, const QString& detail = {});

    QString path_;
    TClock clock_;
    int busyTimeoutMs_;
    std::function<void()> checkEnded_;
    std::optional<TRunMark> mark_;  // made at the first opening of the file; goes last
    std::unique_ptr<TConnection> connection_;
    std::unique_ptr<TFileCheck> check_;  // of the file open
    TStoreState state_ = TStoreState::InFile;
    std::optional<std::pair<uint64_t, uint64_t>> identity_;  // device and inode of the file open
    int generation_ = 0;
    std::vector<TStoreReport> reports_;
};
