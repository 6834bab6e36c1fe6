#pragma once

#include <string>
#include <vector>

#include "mountaindata/datacheck.h"
#include "mountaindata/worldmap.h"

// The hole marks of a map read from path against its rings: each ring that FindHoles finds
// otherwise than the file marks it is a problem at its country's line.
void CheckHoleMarks(const TWorldMap& map, const std::string& path,
                    std::vector<TDataProblem>& problems);
