#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "mountaindata/mountains.h"

// The mountains of a quiz as positions in the mountain table: a setup copies no record.
using TQuizList = std::vector<size_t>;

// The positions of the mountains of a list, in table order: for "--" the mountains InWorldList
// admits (of any list code, known or not), for any other code those whose list code equals it.
void BuildQuizList(const std::string& listCode, const TMountains& aMountains,
                   TQuizList& aQuizMountains);

// A mountain's name as a quiz over the list shows it: Asia I leaves out the twin mark
// (WithoutTwinMark), so that its twins are named as their places and learning boxes are.
std::string ShownName(const std::string& name, const std::string& listCode);
