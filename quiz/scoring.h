#pragma once

#include <string>

// A number of the evaluation grid, five characters wide for 0 to 999: "    7", "   42",
// with the suffix "%" "  67%".
std::string FormatCount(int value, const std::string& suffix);

// Right answers in per cent of the questions asked, rounded half to even; 0 before any answer.
int SuccessRate(int correct, int asked);
