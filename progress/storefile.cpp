#include "progress/storefile.h"

#include <sys/stat.h>

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QVariant>

#include "progress/moveaside.h"
#include "progress/schema.h"
#include "progress/sql.h"
#include "progress/storequeries.h"

namespace {

// The header of a SQLite file, read without SQLite, so that a file of a newer version or of
// another program is not even given the journal files a connection would leave beside it.
struct THeader {
    bool Sqlite = false;
    int Version = 0;  // PRAGMA user_version
    int32_t ApplicationId = 0;
};

THeader HeaderOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray header = file.read(100);
    if (header.size() < 100 || !header.startsWith(QByteArrayLiteral("SQLite format 3\0"))) {
        return {};
    }
    const auto word = [&header](int at) {
        uint32_t value = 0;
        for (int i = at; i < at + 4; ++i) {
            value = value << 8 | uint8_t(header[i]);
        }
        return value;
    };
    return {true, static_cast<int>(word(60)), static_cast<int32_t>(word(68))};
}

bool Ours(int32_t applicationId) {
    return applicationId == 0 || applicationId == StoreApplicationId;
}

std::optional<std::pair<uint64_t, uint64_t>> IdentityOf(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) {
        return std::nullopt;
    }
    return std::make_pair(uint64_t(info.st_dev), uint64_t(info.st_ino));
}

int Pragma(const QSqlDatabase& db, const char* name) {
    return Single(db, QStringLiteral("PRAGMA %1").arg(QLatin1String(name))).toInt();
}

bool HasTables(const QSqlDatabase& db) {
    return Single(db, QStringLiteral("SELECT count(*) FROM sqlite_master")).toInt() > 0;
}

// The version of a file of ours, read on a read-only connection; throws Damaged for a file that
// is no database of ours. Its pages are checked later, in the background (TFileCheck): a check
// takes time in proportion to the history.
int CheckedVersion(const QSqlDatabase& db) {
    const int version = Pragma(db, "user_version");
    if (!Ours(Pragma(db, "application_id")) || (version == 0 && HasTables(db))) {
        throw TStoreError{TStoreProblem::Damaged, {}};
    }
    return version;
}

// Turns the file to the WAL journal; gives the journal mode then. SQLite does not wait for a
// lock while it changes the mode from a rollback journal (another program starting at the
// same moment reads the file), so this waits itself.
QString WalMode(const QSqlDatabase& db, int busyTimeoutMs) {
    QDeadlineTimer deadline(busyTimeoutMs);
    for (;;) {
        try {
            return Single(db, QStringLiteral("PRAGMA journal_mode = WAL")).toString();
        } catch (const TStoreError& error) {
            if (error.Problem != TStoreProblem::Locked || deadline.hasExpired()) {
                throw;
            }
            QThread::msleep(5);
        }
    }
}

}  // namespace

TStoreFile::TStoreFile(QString path, TClock clock, int busyTimeoutMs,
                       std::function<void()> checkEnded)
    : path_(std::move(path)),
      clock_(std::move(clock)),
      busyTimeoutMs_(busyTimeoutMs),
      checkEnded_(std::move(checkEnded)) {
    if (!clock_) {
        clock_ = [] { return QDateTime::currentMSecsSinceEpoch(); };
    }
}

// A whole check that ended sound is kept even when nobody asked for its verdict; one still
// running is stopped, and the next start checks again.
TStoreFile::~TStoreFile() {
    DamageFound();
    check_.reset();
    Disconnect();
}

QSqlDatabase TStoreFile::Database() const {
    return connection_ ? connection_->Db() : QSqlDatabase();
}

QString TStoreFile::ConnectionName() const {
    return connection_ ? connection_->Name() : QString();
}

void TStoreFile::Report(TStoreEvent event, const QString& other, TStoreProblem problem,
                        const QString& detail) {
    reports_.push_back({event, path_, other, problem, detail});
}

void TStoreFile::Open() {
    state_ = TStoreState::InFile;
    try {
        OpenFile();
        StartCheck();
        return;
    } catch (const TStoreError& error) {
        Report(TStoreEvent::Unavailable, {}, error.Problem, error.Detail);
    }
    state_ = TStoreState::Unavailable;
    OpenMemory();
}

void TStoreFile::OpenFile() {
    const QFileInfo file(path_);
    const QString folder = file.absolutePath();
    if (!QDir().mkpath(folder)) {
        throw TStoreError{TStoreProblem::NoFolder, {}};
    }
    if (!QFileInfo(folder).isWritable() || (file.exists() && !file.isWritable())) {
        throw TStoreError{TStoreProblem::NotWritable, {}};
    }
    // Another program may make, migrate or move the file between the check and the set-up:
    // each attempt takes the file as it is then.
    for (int attempt = 1;; ++attempt) {
        TSetUp setUp = TSetUp::Newer;
        if (!QFileInfo::exists(path_) || !CheckedNewer()) {
            Connect(path_);
            try {
                setUp = SetUp();
            } catch (const TStoreError& error) {
                Disconnect();
                if (error.Problem != TStoreProblem::Damaged || attempt == 3) {
                    throw;
                }
                MoveAside();
                continue;
            }
        }
        if (setUp == TSetUp::Ready) {
            identity_ = IdentityOf(path_);
            return;
        }
        state_ = TStoreState::NewerVersion;
        Report(TStoreEvent::NewerVersion);
        OpenMemory();
        return;
    }
}

void TStoreFile::StartCheck() {
    check_.reset();
    if (state_ != TStoreState::InFile) {
        return;
    }
    if (!mark_) {
        mark_.emplace(path_);
    }
    // A time ahead of the clock was kept while it ran fast: the check is taken as due.
    const TMillis last = LastWholeCheck();
    const bool whole =
        !mark_->LeftBehind().isEmpty() || Now() - last >= WholeCheckEvery || last > Now();
    check_ = std::make_unique<TFileCheck>(path_, whole ? TCheckDepth::Whole : TCheckDepth::Quick,
                                          busyTimeoutMs_, checkEnded_);
}

TMillis TStoreFile::LastWholeCheck() const {
    try {
        return Single(Database(), QStringLiteral("SELECT checked FROM file_check WHERE id = 1"))
            .toLongLong();
    } catch (const TStoreError&) {
        return 0;
    }
}

std::optional<TCheckDepth> TStoreFile::CheckDepth() const {
    return check_ ? std::optional(check_->Depth()) : std::nullopt;
}

void TStoreFile::AwaitCheck() const {
    if (check_) {
        check_->Wait();
    }
}

bool TStoreFile::DamageFound() {
    if (!check_ || state_ != TStoreState::InFile) {
        return false;
    }
    const TCheckVerdict verdict = check_->Verdict();
    if (verdict == TCheckVerdict::Running) {
        return false;
    }
    const TCheckDepth depth = check_->Depth();
    check_.reset();
    if (verdict == TCheckVerdict::Sound && depth == TCheckDepth::Whole) {
        try {
            Run(Database(),
                QStringLiteral("INSERT OR REPLACE INTO file_check (id, checked) VALUES (1, ?)"),
                {QVariant(qint64(Now()))});
            mark_->ClearLeftBehind();
        } catch (const TStoreError&) {
            // Checked again at the next start.
        }
    }
    return verdict == TCheckVerdict::Damaged;
}

void TStoreFile::ReplaceDamaged() {
    check_.reset();
    Disconnect();
    try {
        MoveAside();
    } catch (const TStoreError& error) {
        state_ = TStoreState::Unavailable;
        Report(TStoreEvent::Unavailable, {}, error.Problem, error.Detail);
        OpenMemory();
        return;
    }
    if (mark_) {
        mark_->ClearLeftBehind();  // they were about the file moved aside
    }
    Open();
}

// Whether the file is of a newer version; a damaged one, or another program's, is moved aside.
bool TStoreFile::CheckedNewer() {
    const THeader header = HeaderOf(path_);
    if (header.Sqlite && Ours(header.ApplicationId) && header.Version > StoreVersion) {
        return true;
    }
    bool damaged = header.Sqlite && !Ours(header.ApplicationId);
    int version = 0;
    if (!damaged) {
        try {
            const TConnection check(path_, busyTimeoutMs_, true);
            version = CheckedVersion(check.Db());
        } catch (const TStoreError& error) {
            if (error.Problem != TStoreProblem::Damaged) {
                throw;
            }
            damaged = true;
        }
    }
    if (damaged) {
        MoveAside();
        return false;
    }
    return version > StoreVersion;
}

void TStoreFile::MoveAside() {
    const QString moved = MoveStoreAside(path_, QStringLiteral("broken"),
                                         QDateTime::fromMSecsSinceEpoch(Now()).date());
    if (!moved.isEmpty()) {
        Report(TStoreEvent::Damaged, moved);
    } else if (QFileInfo::exists(path_)) {
        throw TStoreError{TStoreProblem::NotMovable, {}};
    }
    // else another program moved it first, and said so.
}

// Makes the layout, brings it up to date or finds it ready, deciding in the write transaction
// so that of two programs starting at once only one makes or migrates it.
TStoreFile::TSetUp TStoreFile::SetUp() {
    const QSqlDatabase db = Database();
    if (WalMode(db, busyTimeoutMs_) != QLatin1String("wal")) {
        throw TStoreError{TStoreProblem::NotWritable, {}};
    }
    Run(db, QStringLiteral("PRAGMA synchronous = FULL"));
    Run(db, QStringLiteral("PRAGMA foreign_keys = ON"));
    TSetUp setUp = TSetUp::Ready;
    QString backup;
    InTransaction(db, [&] {
        const int version = Pragma(db, "user_version");
        const int32_t mark = Pragma(db, "application_id");
        if (!Ours(mark) || (version == 0 && HasTables(db))) {
            throw TStoreError{TStoreProblem::Damaged, {}};
        }
        if (version > StoreVersion) {
            setUp = TSetUp::Newer;
            return;
        }
        if (version == 0) {
            Create();
        } else if (version < StoreVersion) {
            backup = Backup(version);
            Migrate(version);
        }
        for (const char* statement : LayoutAdditions()) {
            Run(db, QString::fromLatin1(statement));
        }
        if (mark == 0) {
            Run(db, QStringLiteral("PRAGMA application_id = %1").arg(StoreApplicationId));
        }
    });
    if (!backup.isEmpty()) {
        Report(TStoreEvent::Migrated, backup);
    }
    return setUp;
}

bool TStoreFile::PathMoved() const {
    return state_ == TStoreState::InFile && identity_ && IdentityOf(path_) != identity_;
}

void TStoreFile::Reopen() {
    Report(TStoreEvent::Replaced);
    Disconnect();
    Open();
}

void TStoreFile::FallBack(const QString& why, const TCarried& carried) {
    check_.reset();
    state_ = TStoreState::Unavailable;
    Report(TStoreEvent::WriteFailed, {}, TStoreProblem::Sql, why);
    OpenMemory();
    try {
        WriteCarried(Database(), carried);
    } catch (const TStoreError&) {
        // The session goes on without them.
    }
}

void TStoreFile::Connect(const QString& file) {
    Disconnect();
    connection_ = std::make_unique<TConnection>(file, busyTimeoutMs_);
    ++generation_;
}

void TStoreFile::Disconnect() {
    connection_.reset();
    identity_.reset();
}

void TStoreFile::OpenMemory() {
    try {
        Connect(QStringLiteral(":memory:"));
        const QSqlDatabase db = Database();
        Run(db, QStringLiteral("PRAGMA foreign_keys = ON"));
        InTransaction(db, [this] { Create(); });
    } catch (const TStoreError&) {
        Disconnect();  // every write then fails, and is dropped
    }
}
