#pragma once

#include <array>
#include <string>

constexpr int QuizKindCount = 4;

// Indexed by quiz kind: 0 elevation, 1 range/region, 2 continent, 3 countries.
extern const std::array<std::string, QuizKindCount> QuizKindNames;
