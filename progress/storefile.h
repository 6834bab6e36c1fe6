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
#include "progress/leitner.h"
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

// The store's one connection and the life of its file: opening and checking it, moving a
// damaged one aside, making the layout or bringing it up to date, following the path to another
// file, and falling back to memory. Each step leaves its reports and throws nothing.
class TStoreFile {
public:
    using TClock = std::function<TMillis()>;

    TStoreFile(QString path, TClock clock, int busyTimeoutMs);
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

private:
    enum class TSetUp { Ready, Newer };

    void OpenFile();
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
    std::unique_ptr<TConnection> connection_;
    TStoreState state_ = TStoreState::InFile;
    std::optional<std::pair<uint64_t, uint64_t>> identity_;  // device and inode of the file open
    int generation_ = 0;
    std::vector<TStoreReport> reports_;
};
