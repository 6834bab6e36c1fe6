#pragma once

#include <string>

class QComboBox;

// Selecting an index that the list does not hold changes nothing; Qt itself would clear the
// selection to -1.
void SetItemIndex(QComboBox& combo, int index);

// The text of the selected item. Throws std::runtime_error when nothing is selected (an empty
// list), so that the handler reading the answer stops before anything is judged.
std::string SelectedText(const QComboBox& combo);
