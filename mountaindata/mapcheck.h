#pragma once

#include <string>
#include <vector>

#include "mountaindata/datacheck.h"
#include "mountaindata/mountains.h"
#include "mountaindata/worldmap.h"

// The hole marks of a map read from path against its rings: each ring that FindHoles finds
// otherwise than the file marks it is a problem at its country's line.
void CheckHoleMarks(const TWorldMap& map, const std::string& path,
                    std::vector<TDataProblem>& problems);

// The 1:10m map (DetailedWorldMapFile), when the folder holds one (without it the map keeps
// its 1:50m borders): read with the program's reader, a reader error being a problem; its hole
// marks; and each map country that a country of the mountains stands for (MapCountryNames)
// on it, once per country, naming the first mountain's line (mountainLines: per mountain).
void CheckDetailedMap(const std::string& folder, const TMountains& mountains,
                      const std::vector<int>& mountainLines, std::vector<TDataProblem>& problems);
