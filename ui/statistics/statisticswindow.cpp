#include "ui/statistics/statisticswindow.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include "progress/progressstore.h"
#include "quiz/mountainlists.h"
#include "quiz/quizkinds.h"
#include "quiz/quizlist.h"
#include "ui/statistics/progressreset.h"
#include "ui/statistics/statisticsdata.h"
#include "ui/statistics/successchart.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/guard.h"
#include "ui/toolkit/qtext.h"

namespace {

const char* const TotalNames[] = {
    //: How many series were played, finished or not.
    QT_TRANSLATE_NOOP("TfStatistics", "Series:"),
    QT_TRANSLATE_NOOP("TfStatistics", "Answers:"),
    //: How many answers were right.
    QT_TRANSLATE_NOOP("TfStatistics", "Right:"),
    QT_TRANSLATE_NOOP("TfStatistics", "Success rate:"),
    QT_TRANSLATE_NOOP("TfStatistics", "Best series:"),
};
const char* const BoxNames[] = {
    QT_TRANSLATE_NOOP("TfStatistics", "Never asked:"),
    QT_TRANSLATE_NOOP("TfStatistics", "Box 1 (to learn):"),
    QT_TRANSLATE_NOOP("TfStatistics", "Box 2:"),
    QT_TRANSLATE_NOOP("TfStatistics", "Box 3:"),
    QT_TRANSLATE_NOOP("TfStatistics", "Box 4:"),
    QT_TRANSLATE_NOOP("TfStatistics", "Box 5 (known):"),
};

QString Caption() {
    //: The title of the statistics window and of its message boxes.
    return TfStatistics::tr("Statistics");
}

// A menu caption as the menu draws it: "Mountains of &Africa" is "Mountains of Africa", "&&"
// is "&".
QString WithoutMnemonic(const QString& caption) {
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) {
            ++i;
        }
        shown += caption[i];
    }
    return shown;
}

// A list as its menu item names it, or by the name given for a code the table lacks.
QString ListName(const std::string& code, const QString& given) {
    const TMountainListInfo* list = MountainList(code);
    return list ? WithoutMnemonic(ShownListText(list->MenuCaption)) : given;
}

// A value reached by Tab, its caret showing where the keyboard is. Its accessible name is its
// text and its row's name labels it, so that Orca says "Series: 14". (A read-only line edit
// would be read without its last letter by Qt 6.4 and Orca 43.)
QLabel* NewValue(QWidget* parent, const QString& name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    label->setFocusPolicy(Qt::StrongFocus);  // after the flags, which set it to ClickFocus
    return label;
}

// A form of names and values, each name the buddy of its value.
template <size_t N>
QGroupBox* NewForm(QWidget* parent, const QString& title, const char* const (&names)[N],
                   std::array<QLabel*, N>& values, const char* prefix) {
    auto* box = new QGroupBox(title, parent);
    auto* form = new QFormLayout(box);
    for (size_t i = 0; i < N; ++i) {
        values[i] = NewValue(box, QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(i));
        auto* label = new QLabel(QCoreApplication::translate("TfStatistics", names[i]), box);
        label->setBuddy(values[i]);
        form->addRow(label, values[i]);
    }
    return box;
}

QString Rate(int right, int answers) {
    return PercentText(TSeriesResult{0, answers, right}.Rate());
}

}  // namespace

TfStatistics::TfStatistics(std::unique_ptr<TProgressStore>& store, const TMountains& mountains,
                           std::vector<TListName> lists, QWidget* parent,
                           std::function<void()> afterReset)
    : QDialog(parent),
      store_(store),
      mountains_(mountains),
      lists_(std::move(lists)),
      afterReset_(std::move(afterReset)) {
    setObjectName(QStringLiteral("fStatistics"));
    setWindowTitle(Caption());
    setSizeGripEnabled(true);
    CreateControls();
}

void TfStatistics::CreateControls() {
    laList = new QLabel(tr("Mountain &list:"), this);
    laList->setObjectName(QStringLiteral("laStatList"));
    cobList = new QComboBox(this);
    cobList->setObjectName(QStringLiteral("cobStatList"));
    cobList->setAccessibleName(tr("Mountain list"));
    for (const auto& [code, name] : lists_) {
        cobList->addItem(ListName(code, name));
    }
    laList->setBuddy(cobList);
    laKind = new QLabel(tr("Quiz &kind:"), this);
    laKind->setObjectName(QStringLiteral("laStatKind"));
    cobKind = new QComboBox(this);
    cobKind->setObjectName(QStringLiteral("cobStatKind"));
    cobKind->setAccessibleName(tr("Quiz kind"));
    for (int number = 0; number < QuizKindCount; ++number) {
        cobKind->addItem(QStr(ShownKindName(number)));
    }
    laKind->setBuddy(cobKind);
    auto* choice = new QHBoxLayout;
    choice->addWidget(laList);
    choice->addWidget(cobList);
    choice->addSpacing(16);
    choice->addWidget(laKind);
    choice->addWidget(cobKind);
    choice->addStretch();

    laEmpty = new QLabel(this);
    laEmpty->setObjectName(QStringLiteral("laStatEmpty"));
    laEmpty->setWordWrap(true);
    laEmpty->setAlignment(Qt::AlignCenter);
    // In the chart's place when there is none, and reached by Tab as the chart is.
    laEmpty->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    laEmpty->setFocusPolicy(Qt::StrongFocus);
    chSuccess = new TSuccessChart(this);
    chSuccess->setObjectName(QStringLiteral("chStatSuccess"));

    sgMostFalse = new QTableWidget(0, 2, this);
    sgMostFalse->setObjectName(QStringLiteral("sgStatMostFalse"));
    sgMostFalse->setAccessibleName(tr("Most often false"));
    sgMostFalse->setHorizontalHeaderLabels(
        {//: The head of the column of the mountains' names.
         tr("Mountain"),
         //: The head of the column of how often each mountain was answered falsely.
         tr("False")});
    sgMostFalse->verticalHeader()->hide();
    sgMostFalse->horizontalHeader()->setStretchLastSection(true);
    sgMostFalse->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgMostFalse->setSelectionBehavior(QAbstractItemView::SelectRows);
    sgMostFalse->setTabKeyNavigation(false);
    auto* mostFalse = new QGroupBox(tr("Most often false"), this);
    auto* mostFalseLayout = new QVBoxLayout(mostFalse);
    mostFalseLayout->addWidget(sgMostFalse);

    auto* facts = new QHBoxLayout;
    facts->addWidget(NewForm(this, tr("Totals"), TotalNames, laTotals, "laStatTotal"));
    facts->addWidget(mostFalse, 1);
    facts->addWidget(NewForm(this, tr("Learning boxes"), BoxNames, laBoxes, "laStatBox"));

    btReset = new QPushButton(tr("&Reset progress..."), this);
    btReset->setObjectName(QStringLiteral("btStatReset"));
    btClose = new QPushButton(tr("Close"), this);
    btClose->setObjectName(QStringLiteral("btStatClose"));
    btClose->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btReset);
    buttons->addStretch();
    buttons->addWidget(btClose);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choice);
    layout->addWidget(laEmpty, 1);
    layout->addWidget(chSuccess, 1);
    layout->addLayout(facts);
    layout->addLayout(buttons);

    // Tab goes as the eye reads: the choice, the chart, then the facts from left to right.
    std::vector<QWidget*> order{cobList, cobKind, laEmpty, chSuccess};
    order.insert(order.end(), laTotals.begin(), laTotals.end());
    order.push_back(sgMostFalse);
    order.insert(order.end(), laBoxes.begin(), laBoxes.end());
    order.insert(order.end(), {btReset, btClose});
    for (size_t i = 1; i < order.size(); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }

    for (QComboBox* choose : {cobList, cobKind}) {
        connect(choose, &QComboBox::currentIndexChanged, this,
                [this] { Guarded([this] { Refresh(); }); });
    }
    connect(btReset, &QPushButton::clicked, this,
            [this] { Guarded([this] { btResetClick(btReset); }); });
    connect(btClose, &QPushButton::clicked, this, &QDialog::close);
}

void TfStatistics::ShowFor(const std::string& list, int kind) {
    const QSignalBlocker listBlocker(cobList);
    const QSignalBlocker kindBlocker(cobKind);
    for (size_t i = 0; i < lists_.size(); ++i) {
        if (lists_[i].first == list) {
            cobList->setCurrentIndex(static_cast<int>(i));
        }
    }
    cobKind->setCurrentIndex(kind);
    Refresh();
    show();
    raise();
    activateWindow();
}

std::vector<QString> TfStatistics::ListMountains(const std::string& list) const {
    TQuizList positions;
    BuildQuizList(list, mountains_, positions);
    std::vector<QString> names;
    names.reserve(positions.size());
    for (const size_t position : positions) {
        names.push_back(QStr(ShownName(mountains_[position].Name, list)));
    }
    return names;
}

void TfStatistics::Refresh() {
    const int listIndex = cobList->currentIndex();
    if (listIndex < 0 || cobKind->currentIndex() < 0 || !store_) {
        return;
    }
    const std::string& list = lists_[listIndex].first;
    try {
        ShowStatistics(
            ReadStatistics(*store_, QStr(list), cobKind->currentIndex(), ListMountains(list)));
    } catch (const QString& why) {
        ShowStatistics(TStatistics{});
        //: %1 is the progress file's path, %2 what the database said was wrong.
        laEmpty->setText(tr("The progress file %1 cannot be read: %2.").arg(store_->Path(), why));
    }
}

void TfStatistics::ShowStatistics(const TStatistics& stats) {
    laEmpty->setVisible(stats.Finished.empty());
    chSuccess->setVisible(!stats.Finished.empty());
    laEmpty->setText(stats.Empty() ? tr("Nothing is stored yet for this list and quiz kind: play "
                                        "a series to see your progress here.")
                                   : tr("No series of this list and quiz kind has been finished "
                                        "yet."));
    std::vector<int> rates;
    for (const TSeriesResult& series : stats.Finished) {
        rates.push_back(series.Rate());
    }
    chSuccess->SetSeries(std::move(rates),
                         stats.Finished.empty() ? 0 : stats.Finished.front().Ended,
                         stats.Finished.empty() ? 0 : stats.Finished.back().Ended);
    //: The best series: its rate, then its right answers of all its answers, "100% (10 of 10)".
    const QString best =
        stats.Best ? tr("%1 (%2 of %3)")
                         .arg(Rate(stats.Best->Right, stats.Best->Answers),
                              GroupedCount(stats.Best->Right), GroupedCount(stats.Best->Answers))
                   //: No series was finished, so there is no best one.
                   : tr("none finished");
    const QString totals[] = {GroupedCount(stats.Series), GroupedCount(stats.Answers),
                              GroupedCount(stats.Right), Rate(stats.Right, stats.Answers), best};
    for (size_t i = 0; i < laTotals.size(); ++i) {
        laTotals[i]->setText(totals[i]);
    }
    sgMostFalse->setRowCount(static_cast<int>(stats.MostFalse.size()));
    for (size_t row = 0; row < stats.MostFalse.size(); ++row) {
        sgMostFalse->setItem(static_cast<int>(row), 0,
                             new QTableWidgetItem(stats.MostFalse[row].Mountain));
        auto* count = new QTableWidgetItem(GroupedCount(stats.MostFalse[row].Count));
        count->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        sgMostFalse->setItem(static_cast<int>(row), 1, count);
    }
    // The names are never cut short: the table grows to the longest.
    sgMostFalse->resizeColumnsToContents();
    sgMostFalse->setMinimumWidth(sgMostFalse->horizontalHeader()->length() +
                                 2 * sgMostFalse->frameWidth() +
                                 sgMostFalse->verticalScrollBar()->sizeHint().width());
    for (size_t box = 0; box < laBoxes.size(); ++box) {
        laBoxes[box]->setText(GroupedCount(stats.Boxes[box]));
    }
}

void TfStatistics::btResetClick(QObject*) {
    if (!store_) {
        return;
    }
    // The answers still to come in a running series would have no series in the new file.
    if (store_->OpenSeries() != 0) {
        Dialogs().MessageBox(StdStr(Caption()),
                             StdStr(tr("Finish or cancel the series first, then reset.")),
                             TMsgKind::Information);
        return;
    }
    if (!Dialogs().Confirm(StdStr(Caption()),
                           StdStr(tr("Reset your progress? Every stored answer and learning box "
                                     "of every list starts anew. The old file is kept beside the "
                                     "new one.")),
                           //: The button that resets the progress, beside Cancel.
                           StdStr(tr("Reset")))) {
        return;
    }
    Dialogs().MessageBox(StdStr(Caption()), StdStr(ResetProgress(store_)), TMsgKind::Information);
    if (afterReset_) {
        afterReset_();
    }
    Refresh();
}
