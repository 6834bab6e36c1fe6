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
    : file_(path, std::move(options.Clock), options.BusyTimeoutMs) {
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

// Runs a write; when it fails in the file, the store falls back to memory and runs it there.
// Nothing it throws leaves here.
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
            FallBack(error);
        }
    }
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
    series_ = Written([&](TAnswerWriter& writer) { return writer.BeginSeries(begun, Now()); });
}

int64_t TProgressStore::StoreAnswer(const TAnswerRecord& answer) {
    FollowPath();
    if (series_ == 0) {
        return 0;
    }
    const bool repeat = seriesStart_ && seriesStart_->Mode == TSeriesMode::Repeat;
    return Written(
        [&](TAnswerWriter& writer) { return writer.StoreAnswer(series_, repeat, answer, Now()); });
}

void TProgressStore::EndSeries(TSeriesOutcome outcome) {
    FollowPath();
    if (series_ == 0) {
        return;
    }
    Written([&](TAnswerWriter& writer) {
        writer.EndSeries(series_, outcome, Now());
        return 0;
    });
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
