#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "progress/records.h"
#include "progress/storeevent.h"

class QObject;
class TProgressStore;

// What the store reported, as the user reads it; nothing for what the user need not know.
std::optional<QString> StoreMessage(const TStoreReport& report);

// The quiz window's link to the learner's store: the store, the mode of the quiz set up, the
// chain of series "Repeat mistakes" follows, and the weakest-first choice. The window tells it
// each step of a series; it tells the user what the store reported, also what the store's
// background check found, as soon as it is in.
class TProgressLink {
public:
    TProgressLink();
    ~TProgressLink();
    TProgressLink(const TProgressLink&) = delete;
    TProgressLink& operator=(const TProgressLink&) = delete;

    // The store's file and the quiz set up at start; the store opens at Open(), or at the first
    // step that needs it. Its last series is the one to repeat when it was over the list in
    // the kind and no other quiz was set up meanwhile.
    void SetUp(const QString& path, const QString& list, int kind);
    // Opens the store unless it is open.
    void Open();
    bool IsOpen() const { return store_ != nullptr; }
    // Shows what the store has to tell, in one warning.
    void Report();

    void SeriesStarts(const QString& list, int kind, const QString& unit, int questions);
    void Answered(const TAnswerRecord& answer);
    // The series ended becomes the one to repeat; nothing between series.
    void SeriesEnds(bool finished);
    // A new quiz: a normal series, and nothing to repeat.
    void Forget();

    // The stored mistakes of the series to repeat.
    std::vector<TStoredMistake> Mistakes();
    // For "Practise weakest": of the mountains (by the names the quiz shows) in the kind, the
    // positions of at most `count`, the weakest, in a new random order; the quiz set up is
    // then a weakest-first one.
    std::vector<size_t> Weakest(const std::vector<QString>& names, int kind, size_t count,
                                uint64_t seed);

    // The state itself, for the window's fields of these names; the store opened first.
    std::unique_ptr<TProgressStore>& Store();
    TSeriesMode& Mode() { return mode_; }
    int64_t& RepeatOf() { return repeatOf_; }
    int64_t& RepeatFrom() { return repeatFrom_; }

private:
    void Follow();
    void FollowMoves();

    QString path_;
    std::optional<std::pair<QString, int>> startQuiz_;  // the list and kind set up at start
    std::unique_ptr<QObject> mailbox_;  // takes the check's news to this thread; outlives store_
    std::unique_ptr<TProgressStore> store_;
    TSeriesMode mode_ = TSeriesMode::Normal;  // of the quiz set up
    int64_t repeatOf_ = 0;                    // a repeat quiz: the series whose mistakes it asks
    int64_t repeatFrom_ = 0;                  // the series "Repeat mistakes" would repeat; 0: none
    int replacements_ = 0;                    // of the store's file, when the chain was last good
    int damageMoves_ = 0;                     // of the store's file, when the chain was renumbered
};
