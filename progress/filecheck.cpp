#include "progress/filecheck.h"

#include <dlfcn.h>

#include <QSqlDriver>
#include <QVariant>
#include <chrono>

#include "progress/sql.h"

namespace {

// SQLite's own call that stops a running statement from another thread, taken from the SQLite
// library Qt's driver has loaded, so that it works on that library's connections; none when the
// driver carries a SQLite of its own.
using TInterrupt = void (*)(void*);

struct TSqliteLibrary {
    TInterrupt Interrupt = nullptr;
    const char* (*Version)() = nullptr;
};

const TSqliteLibrary& LoadedSqlite() {
    static const TSqliteLibrary library = [] {
        TSqliteLibrary found;
        if (void* loaded = dlopen("libsqlite3.so.0", RTLD_NOW | RTLD_NOLOAD)) {
            found.Interrupt = reinterpret_cast<TInterrupt>(dlsym(loaded, "sqlite3_interrupt"));
            found.Version =
                reinterpret_cast<const char* (*)()>(dlsym(loaded, "sqlite3_libversion"));
        }
        return found;
    }();
    return library;
}

// The SQLite connection behind Qt's, when that library can stop its statement.
void* HandleOf(const QSqlDatabase& db) {
    const QVariant handle = db.driver()->handle();
    const TSqliteLibrary& library = LoadedSqlite();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0 ||
        library.Interrupt == nullptr || library.Version == nullptr) {
        return nullptr;
    }
    const QString version = Single(db, QStringLiteral("SELECT sqlite_version()")).toString();
    if (version != QLatin1String(library.Version())) {
        return nullptr;
    }
    return *static_cast<void* const*>(handle.constData());
}

}  // namespace

TFileCheck::TFileCheck(const QString& path, TCheckDepth depth, int busyTimeoutMs,
                       std::function<void()> ended)
    : depth_(depth),
      ended_(std::move(ended)),
      thread_([this, path, busyTimeoutMs] { Run(path, busyTimeoutMs); }) {}

// sqlite3_interrupt does not reach a statement that starts after it, so it is repeated until the
// thread has ended.
TFileCheck::~TFileCheck() {
    std::unique_lock<std::mutex> lock(mutex_);
    stopping_ = true;
    while (!done_) {
        if (handle_ != nullptr) {
            LoadedSqlite().Interrupt(handle_);
        }
        finished_.wait_for(lock, std::chrono::milliseconds(5));
    }
    lock.unlock();
    thread_.join();
}

TCheckVerdict TFileCheck::Verdict() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return done_ ? verdict_ : TCheckVerdict::Running;
}

void TFileCheck::Wait() const {
    std::unique_lock<std::mutex> lock(mutex_);
    finished_.wait(lock, [this] { return done_; });
}

void TFileCheck::Run(const QString& path, int busyTimeoutMs) {
    const TCheckVerdict verdict = Checked(path, busyTimeoutMs);
    bool stopped = false;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        verdict_ = verdict;
        stopped = stopping_;
    }
    if (!stopped && ended_) {
        ended_();
    }
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        done_ = true;
    }
    finished_.notify_all();
}

TCheckVerdict TFileCheck::Checked(const QString& path, int busyTimeoutMs) {
    try {
        const TConnection check(path, busyTimeoutMs, true);
        struct TExposed {  // the handle is taken back before the connection closes
            TFileCheck& owner;
            ~TExposed() {
                const std::lock_guard<std::mutex> lock(owner.mutex_);
                owner.handle_ = nullptr;
            }
        } exposed{*this};
        void* const handle = HandleOf(check.Db());
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            if (stopping_) {
                return TCheckVerdict::Unknown;
            }
            handle_ = handle;
        }
        const QString pragma = depth_ == TCheckDepth::Quick
                                   ? QStringLiteral("PRAGMA quick_check")
                                   : QStringLiteral("PRAGMA integrity_check");
        return Single(check.Db(), pragma).toString() == QLatin1String("ok")
                   ? TCheckVerdict::Sound
                   : TCheckVerdict::Damaged;
    } catch (const TStoreError& error) {
        return error.Problem == TStoreProblem::Damaged ? TCheckVerdict::Damaged
                                                       : TCheckVerdict::Unknown;
    }
}
