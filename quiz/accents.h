#pragma once

#include <string>

// Folds the accented letters that a typed range/region may leave out ("á" to "a", "Ñ" to "N",
// 21 letters in both cases); every other character, case included, stays as it is.
std::string RemoveAccents(const std::string& text);
