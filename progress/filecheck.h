#pragma once

#include <QString>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// How deep a check of the store's file goes: PRAGMA quick_check reads every page and record;
// PRAGMA integrity_check also compares every index with its table, several times as long.
enum class TCheckDepth { Quick, Whole };

enum class TCheckVerdict {
    Running,
    Sound,    // the check found nothing
    Damaged,  // the check found the file damaged, or it is no database
    Unknown,  // the check could not run to its end (a lock, a stop, an error)
};

// One check of a database file on a read-only connection of its own, in a thread of its own,
// so that a long history is checked while the quiz goes on. A connection that writes to the
// file meanwhile is not held up (WAL): the check reads the file as it stood when it began.
class TFileCheck {
public:
    // ended is called on the check's thread once the verdict is in (not when stopped).
    TFileCheck(const QString& path, TCheckDepth depth, int busyTimeoutMs,
               std::function<void()> ended);
    // Stops a check still running and waits for its thread.
    ~TFileCheck();
    TFileCheck(const TFileCheck&) = delete;
    TFileCheck& operator=(const TFileCheck&) = delete;

    TCheckDepth Depth() const { return depth_; }
    TCheckVerdict Verdict() const;
    // Waits until the check has ended and told so.
    void Wait() const;

private:
    void Run(const QString& path, int busyTimeoutMs);
    TCheckVerdict Checked(const QString& path, int busyTimeoutMs);

    const TCheckDepth depth_;
    std::function<void()> ended_;
    mutable std::mutex mutex_;
    mutable std::condition_variable finished_;
    TCheckVerdict verdict_ = TCheckVerdict::Running;
    bool done_ = false;       // the verdict is in and told
    bool stopping_ = false;   // the owner is going: end as soon as possible
    void* handle_ = nullptr;  // the check's SQLite connection while its statement may run
    std::thread thread_;      // last, so that it starts once the rest is made
};
