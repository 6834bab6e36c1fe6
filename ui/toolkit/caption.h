#pragma once

#include <string>

// The caption of the program's windows and message boxes, and the head of the quiz title, in
// the language in use: "Geography quiz".
std::string WindowCaption();
