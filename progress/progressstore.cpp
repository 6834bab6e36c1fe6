#include "progress/progressstore.h"

#include <QStandardPaths>
#include <QVariant>

#include "progress/answerwriter.h"
#include "progress/carryover.h"
#include "progress/sql.h"
#include "progress/statisticsqueries.h"
#include "progress/storequeries.h"

namespace {

// The reader's result, or an empty one when the store cannot be read.
template <typename TRead>
auto ReadOrNothing(const TRead& read) -> decltype(read()) {
    try {
        return read();
    } catch (const TStoreError&) {
        return {};
    }
}

}  // namespace

QString TProgressStore::DefaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/progress.sqlite");
}

TProgressStore::TProgressStore(const QString& path) : TProgressStore(path, TOptions{}) {}

TProgressStore::TProgressStore(const QString& path, TOptions options)
    : file_(path, std::move(options.Clock), options.BusyTimeoutMs, std::move(options.CheckEnded)) {
    file_.Open();
    NoteLastSeries();
}

TProgressStore::~TProgressStore() = default;

void TProgressStore::NoteLastSeries() {
    lastAtOpen_ = ReadOrNothing([this] {
        return Single(Database(), QStringLiteral("SELECT max(id) FROM series")).toLongLong();
    });
    lastEnded_ = 0;
}

TAnswerWriter& TProgressStore::Writer() {
    if (!writer_ || writerGeneration_ != file_.Generation()) {
        writer_.reset();
        writer_ = std::make_unique<TAnswerWriter>(Database());
        writerGeneration_ = file_.Generation();
    }
    return *writer_;
}

// Runs a write; when it finds the file damaged, a new file takes its place, and when it fails
// otherwise, the store falls back to memory; either way it runs again there. Nothing it throws
// leaves here.
template <typename TWrite>
auto TProgressStore::Written(const TWrite& write)
    -> decltype(write(std::declval<TAnswerWriter&>())) {
    for (bool retry = false;; retry = true) {
        try {
            return write(Writer());
        } catch (const TStoreError& error) {
            if (retry || !InFile()) {
                return {};
            }
            if (error.Problem == TStoreProblem::Damaged) {
                MoveDamagedAside();
            } else {
                FallBack(error);
            }
        }
    }
}

void TProgressStore::ActOnCheck() {
    if (file_.DamageFound()) {
        MoveDamagedAside();
    }
}

void TProgressStore::AwaitCheck() {
    file_.AwaitCheck();
    ActOnCheck();
}

// The damaged file keeps what was in it before; the new file, or memory when there is none,
// gets what this session stored, and the series ids follow them there.
void TProgressStore::MoveDamagedAside() {
    writer_.reset();
    file_.ReplaceDamaged();
    ++damageMoves_;
    moved_.clear();
    for (bool retry = false;; retry = true) {
        try {
            moved_ = session_.WriteAgain(Database(), Writer());
            break;
        } catch (const TStoreError& error) {
            if (retry || !InFile()) {
                break;  // nothing to write them to
            }
            writer_.reset();
            file_.FallBack(error.Detail, {});
        }
    }
    series_ = MovedSeries(series_);
    if (seriesStart_) {
        seriesStart_->Repeats = MovedSeries(seriesStart_->Repeats);
    }
    lastEnded_ = MovedSeries(lastEnded_);
    lastAtOpen_ = 0;  // it stayed in the damaged file
}

int64_t TProgressStore::MovedSeries(int64_t before) const {
    const auto found = moved_.find(before);
    return found == moved_.end() ? 0 : found->second;
}

void TProgressStore::FallBack(const TStoreError& error) {
    const TCarried carried = ReadOrNothing([this] {
        return ReadCarried(Database(), {series_, seriesStart_ ? seriesStart_->Repeats : 0,
                                        lastEnded_, lastAtOpen_});
    });
    writer_.reset();
    file_.FallBack(error.Detail, carried);
}

bool TProgressStore::FollowPath() {
    if (!file_.PathMoved()) {
        return false;
    }
    writer_.reset();
    file_.Reopen();
    ++replacements_;
    session_.Clear();
    NoteLastSeries();
    series_ = 0;
    if (seriesStart_) {
        TSeriesStart again = *seriesStart_;
        again.Repeats = 0;  // what it repeats stayed in the other file
        BeginSeries(again);
    }
    return true;
}

void TProgressStore::BeginSeries(const TSeriesStart& start) {
    series_ = 0;
    seriesStart_.reset();
    TSeriesStart begun = start;
    if (FollowPath()) {
        begun.Repeats = 0;  // what it repeats stayed in the other file
    }
    seriesStart_ = begun;
    const TMillis now = Now();
    // Read inside: a damaged file moved aside gives the series it repeats a new id.
    series_ =
        Written([&](TAnswerWriter& writer) { return writer.BeginSeries(*seriesStart_, now); });
    if (series_ > 0) {
        session_.Began(series_, *seriesStart_, now);
    }
}

int64_t TProgressStore::StoreAnswer(const TAnswerRecord& answer) {
    FollowPath();
    if (series_ == 0) {
        return 0;
    }
    const bool repeat = seriesStart_ && seriesStart_->Mode == TSeriesMode::Repeat;
    const TMillis now = Now();
    // series_ is read inside: a damaged file moved aside gives the series a new id.
    const int64_t id = Written(
        [&](TAnswerWriter& writer) { return writer.StoreAnswer(series_, repeat, answer, now); });
    if (id > 0) {
        session_.Answered(series_, answer, now);
    }
    return id;
}

void TProgressStore::EndSeries(TSeriesOutcome outcome) {
    FollowPath();
    if (series_ == 0) {
        return;
    }
    const TMillis now = Now();
    Written([&](TAnswerWriter& writer) {
        writer.EndSeries(series_, outcome, now);
        return 0;
    });
    session_.Ended(series_, outcome, now);
    lastEnded_ = series_;
    series_ = 0;
    seriesStart_.reset();
}

std::vector<TStoredItem> TProgressStore::Items() const {
    return ReadOrNothing([this] { return ReadItems(Database()); });
}

std::vector<TStoredItem> TProgressStore::RebuildItems() const {
    return ReadOrNothing([this] { return ::RebuildItems(Database()); });
}

std::map<QString, TItemState> TProgressStore::ItemsOfKind(int kind) const {
    return ReadOrNothing([&] { return ReadItemsOfKind(Database(), kind); });
}

int64_t TProgressStore::LastSeries(const QString& list, int kind) const {
    return ReadOrNothing([&] { return ReadLastSeries(Database(), list, kind); });
}

TRepeatable TProgressStore::Repeatable(int64_t series) const {
    return ReadOrNothing([&] { return ReadRepeatable(Database(), series); });
}

std::vector<TSeriesTally> TProgressStore::SeriesTallies(const QString& list, int kind) const {
    return ReadSeriesTallies(Database(), list, kind);
}

std::vector<TFalseCount> TProgressStore::MostFalse(const QString& list, int kind, int most) const {
    return ReadMostFalse(Database(), list, kind, most);
}

std::array<int, TopBox + 1> TProgressStore::BoxCounts(int kind,
                                                      const std::vector<QString>& mountains) const {
    return ReadBoxCounts(Database(), kind, mountains);
}
