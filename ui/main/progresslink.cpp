#include "ui/main/progresslink.h"

#include <QCoreApplication>
#include <QDir>
#include <QObject>
#include <map>

#include "progress/progressstore.h"
#include "progress/weakest.h"
#include "ui/toolkit/caption.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/qtext.h"

namespace {

QString Unusable(TStoreProblem problem) {
    switch (problem) {
        case TStoreProblem::Sql:
            //: %1 is the progress file's path, %2 the database's own words for the fault.
            return QCoreApplication::translate(
                "ProgressLink",
                "The progress file %1 cannot be used (%2). The quiz plays on, but its answers "
                "are not stored.");
        case TStoreProblem::Locked:
            //: %1 is the progress file's path.
            return QCoreApplication::translate(
                "ProgressLink",
                "The progress file %1 cannot be used (it is locked by another program). The "
                "quiz plays on, but its answers are not stored.");
        case TStoreProblem::NoFolder:
            //: %1 is the progress file's path.
            return QCoreApplication::translate(
                "ProgressLink",
                "The progress file %1 cannot be used (its folder cannot be made). The quiz "
                "plays on, but its answers are not stored.");
        case TStoreProblem::NotWritable:
            //: %1 is the progress file's path.
            return QCoreApplication::translate(
                "ProgressLink",
                "The progress file %1 cannot be used (it cannot be written). The quiz plays "
                "on, but its answers are not stored.");
        case TStoreProblem::Damaged:
        case TStoreProblem::NotMovable:
            //: %1 is the progress file's path.
            return QCoreApplication::translate(
                "ProgressLink",
                "The progress file %1 cannot be used (it is damaged and cannot be moved "
                "aside). The quiz plays on, but its answers are not stored.");
    }
    return QString();
}

// The sentence of the event, with %1 for the file and %2 for the other file or the detail, in
// the language in use.
QString Sentence(const TStoreReport& report) {
    switch (report.Event) {
        case TStoreEvent::Damaged:
            //: %1 is the progress file's path, %2 the path it was moved to.
            return QCoreApplication::translate(
                "ProgressLink",
                "The progress file %1 was damaged. It was moved aside to %2, and a new one was "
                "started.");
        case TStoreEvent::NewerVersion:
            //: %1 is the progress file's path.
            return QCoreApplication::translate(
                "ProgressLink",
                "The progress file %1 was written by a newer version of Altiquest. It is left "
                "unchanged, and the answers of this session are not stored.");
        case TStoreEvent::Unavailable:
            return Unusable(report.Problem);
        case TStoreEvent::WriteFailed:
            //: %1 is the progress file's path, %2 the database's own words for the fault.
            return QCoreApplication::translate(
                "ProgressLink",
                "An answer could not be stored in the progress file %1 (%2). The quiz plays on, "
                "but its answers are no longer stored.");
        case TStoreEvent::Replaced:
            //: %1 is the progress file's path.
            return QCoreApplication::translate(
                "ProgressLink",
                "The progress file %1 was replaced while Altiquest was running, for example by "
                "a reset in a second Altiquest. The answers from now on are stored in the new "
                "file.");
        case TStoreEvent::Migrated:
            return QString();
    }
    return QString();
}

}  // namespace

std::optional<QString> StoreMessage(const TStoreReport& report) {
    const QString sentence = Sentence(report);
    if (sentence.isEmpty()) {
        return std::nullopt;
    }
    const QString path = QDir::toNativeSeparators(report.Path);
    if (!sentence.contains(QLatin1String("%2"))) {
        return sentence.arg(path);
    }
    return sentence.arg(path, report.Event == TStoreEvent::Damaged
                                  ? QDir::toNativeSeparators(report.Other)
                                  : report.Detail);
}

TProgressLink::TProgressLink() : mailbox_(std::make_unique<QObject>()) {}
TProgressLink::~TProgressLink() = default;

void TProgressLink::SetUp(const QString& path, const QString& list, int kind) {
    path_ = path;
    startQuiz_.emplace(list, kind);
}

void TProgressLink::Open() {
    if (store_ || path_.isEmpty()) {
        return;
    }
    TProgressStore::TOptions options;
    // On the check's thread: the news is told on this one, at its next turn of the event loop.
    options.CheckEnded = [this, mailbox = mailbox_.get()] {
        QMetaObject::invokeMethod(
            mailbox,
            [this] {
                if (store_) {
                    store_->ActOnCheck();
                }
                Report();
            },
            Qt::QueuedConnection);
    };
    store_ = std::make_unique<TProgressStore>(path_, std::move(options));
    replacements_ = store_->Replacements();
    damageMoves_ = store_->DamageMoves();
    Report();
    if (startQuiz_) {
        repeatFrom_ = store_->LastSeries(startQuiz_->first, startQuiz_->second);
    }
}

std::unique_ptr<TProgressStore>& TProgressLink::Store() {
    Open();
    return store_;
}

void TProgressLink::Report() {
    if (!store_) {
        return;
    }
    const std::vector<TStoreReport> reports = store_->TakeReports();
    FollowMoves();
    QString text;
    for (const TStoreReport& report : reports) {
        if (const std::optional<QString> message = StoreMessage(report)) {
            text += (text.isEmpty() ? QString() : QStringLiteral("\n\n")) + *message;
        }
    }
    if (!text.isEmpty()) {
        Dialogs().MessageBox(WindowCaption(), StdStr(text), TMsgKind::Warning);
    }
}

// The series the chain names are in the file that was open: when another file took its
// place, there is nothing to repeat.
void TProgressLink::Follow() {
    if (!store_) {
        return;
    }
    store_->FollowPath();
    if (store_->Replacements() != replacements_) {
        replacements_ = store_->Replacements();
        repeatOf_ = 0;
        repeatFrom_ = 0;
    }
    FollowMoves();
}

// A damaged file moved aside gave the series of the session new ids in the file after it.
void TProgressLink::FollowMoves() {
    if (store_->DamageMoves() != damageMoves_) {
        damageMoves_ = store_->DamageMoves();
        repeatOf_ = store_->MovedSeries(repeatOf_);
        repeatFrom_ = store_->MovedSeries(repeatFrom_);
    }
}

void TProgressLink::SeriesStarts(const QString& list, int kind, const QString& unit,
                                 int questions) {
    Open();
    if (!store_) {
        return;
    }
    Follow();
    store_->BeginSeries(
        {list, kind, unit, questions, mode_, mode_ == TSeriesMode::Repeat ? repeatOf_ : 0});
    Report();
}

void TProgressLink::Answered(const TAnswerRecord& answer) {
    if (!store_) {
        return;
    }
    store_->StoreAnswer(answer);
    Follow();
    Report();
}

void TProgressLink::SeriesEnds(bool finished) {
    if (!store_ || store_->OpenSeries() == 0) {
        return;  // a Cancel between series
    }
    Follow();
    repeatFrom_ = store_->OpenSeries();
    store_->EndSeries(finished ? TSeriesOutcome::Finished : TSeriesOutcome::Cancelled);
    Report();
}

void TProgressLink::Forget() {
    startQuiz_.reset();
    mode_ = TSeriesMode::Normal;
    repeatOf_ = 0;
    repeatFrom_ = 0;
}

std::vector<TStoredMistake> TProgressLink::Mistakes() {
    Follow();
    if (!store_ || repeatFrom_ == 0) {
        return {};
    }
    return store_->Repeatable(repeatFrom_).Mistakes;
}

std::vector<size_t> TProgressLink::Weakest(const std::vector<QString>& names, int kind,
                                           size_t count, uint64_t seed) {
    Open();
    Follow();
    const std::map<QString, TItemState> items =
        store_ ? store_->ItemsOfKind(kind) : std::map<QString, TItemState>{};
    std::vector<TItemState> states;
    states.reserve(names.size());
    for (const QString& name : names) {
        const auto item = items.find(name);
        states.push_back(item == items.end() ? TItemState{} : item->second);
    }
    mode_ = TSeriesMode::Weakest;
    return WeakestSeries(states, store_ ? store_->Now() : 0, count, seed);
}
