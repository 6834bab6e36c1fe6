#pragma once

#include <string>
#include <vector>

#include "mountaindata/geopoint.h"

// One country of the world map: its name as the map's source writes it, and its outline as
// closed rings of places: no place follows itself, the first is not repeated at the end, and no
// step between neighbours spans 180 degrees of longitude or more (the rings that cross the date
// line are cut there). Holes (lakes, enclaves) are rings too: a place is inside the country
// when an odd number of its rings surround it.
struct TMapCountry {
    std::string Name;
    std::vector<std::vector<TGeoPoint>> Rings;
};

using TWorldMap = std::vector<TMapCountry>;

// Reads <folder>/worldmap.txt, the converted country shapes (see scripts/). Follows the rules
// of the other readers: EInOutError for a file that is missing, not a regular file or too large;
// EConvertError with file and line for anything malformed.
void ReadWorldMap(TWorldMap& map, const std::string& folder = "./data");
