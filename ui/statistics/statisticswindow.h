#pragma once

#include <QDialog>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "mountaindata/mountains.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;
class TProgressStore;
class TSuccessChart;
struct TStatistics;

// The learner's progress over one list in one quiz kind: the chart of the finished series,
// the totals, the mountains most often answered falsely and the learning boxes. It reads the
// store of the main window, and resets it on the user's word.
class TfStatistics : public QDialog {
    Q_OBJECT
public:
    // A list: its code, and the name to show for a code that the lists table (MountainLists)
    // lacks; the table's lists are named as their menu items, in the language in use.
    using TListName = std::pair<std::string, QString>;

    // afterReset runs once a new store has taken the old one's place.
    TfStatistics(std::unique_ptr<TProgressStore>& store, const TMountains& mountains,
                 std::vector<TListName> lists, QWidget* parent = nullptr,
                 std::function<void()> afterReset = {});

    // Shows the progress of the list in the kind, read anew.
    void ShowFor(const std::string& list, int kind);
    void btResetClick(QObject* sender);

    QLabel* laList;
    QComboBox* cobList;
    QLabel* laKind;
    QComboBox* cobKind;
    QLabel* laEmpty;
    TSuccessChart* chSuccess;
    std::array<QLabel*, 5> laTotals{};  // series, answers, right, success rate, best series
    QTableWidget* sgMostFalse;
    std::array<QLabel*, 6> laBoxes{};
    QPushButton* btReset;
    QPushButton* btClose;

private:
    void CreateControls();
    void Refresh();
    void ShowStatistics(const TStatistics& stats);
    std::vector<QString> ListMountains(const std::string& list) const;

    std::unique_ptr<TProgressStore>& store_;
    const TMountains& mountains_;
    std::vector<TListName> lists_;
    std::function<void()> afterReset_;
};
