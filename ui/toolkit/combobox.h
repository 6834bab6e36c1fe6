#pragma once

#include <QStringList>
#include <string>

class QComboBox;

// Opens the drop-down list as a list of at most maxVisibleItems rows in every style. Styles that
// open it as a menu around the selected item (Fusion among them) ignore that number and fill the
// screen with a long list.
void KeepPopupToVisibleItems(QComboBox& combo);

// Replaces the items by these in one insertion. The popup's list, once it exists, follows every
// insertion on its own, which over thousands of items added one by one costs more than the
// items themselves.
void ReplaceItems(QComboBox& combo, const QStringList& items);

// Selecting an index that the list does not hold changes nothing; Qt itself would clear the
// selection to -1.
void SetItemIndex(QComboBox& combo, int index);

// The text of the selected item. Throws std::runtime_error when nothing is selected (an empty
// list), so that the handler reading the answer stops before anything is judged.
std::string SelectedText(const QComboBox& combo);
