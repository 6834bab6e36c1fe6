#include "quiz/scoring.h"

#include <cmath>

std::string FormatCount(int value, const std::string& suffix) {
    std::string text = " " + std::to_string(value);
    if (value < 10) {
        text = "  " + text;
    } else if (value < 100) {
        text = " " + text;
    }
    return suffix.empty() ? " " + text : text + suffix;
}

int SuccessRate(int correct, int asked) {
    if (asked <= 0) {
        return 0;
    }
    // The order of the operations matters: 11 / 40 * 100 is just above 27.5 and shows 28.
    return static_cast<int>(std::nearbyint(static_cast<double>(correct) / asked * 100.0));
}
