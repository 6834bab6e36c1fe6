#pragma once

#include <string>
#include <vector>

#include "mountaindata/datafiles.h"
#include "mountaindata/geopoint.h"

// One country of the world map: its name as the map's source writes it, and its outline as
// closed rings of places: no place follows itself, the first is not repeated at the end, and no
// step between neighbours spans 180 degrees of longitude or more (the rings that cross the date
// line are cut there). Holes (lakes, enclaves) are rings too: a place is inside the country
// when an odd number of its rings surround it.
struct TMapCountry {
    std::string Name;
    std::vector<std::vector<TGeoPoint>> Rings;
    // Per ring, whether it is a hole, as the map file marks it (worked out once, when the file
    // was made); empty for a country made without the marks (see HolesOf in mapgeometry.h).
    std::vector<bool> Holes{};
    int Line = 0;  // of the file, from 1; 0 for a country made otherwise
};

using TWorldMap = std::vector<TMapCountry>;

// Reads <folder>/<fileName>, the converted country shapes (see scripts/convert_worldmap.py):
// worldmap.txt at 1:50m, or the same format at another scale. Follows the rules of the other
// readers: EInOutError for a file that is missing, not a regular file or too large;
// EConvertError with file and line for anything malformed. The hole marks are taken as the
// file gives them; --check-data checks them against the rings.
void ReadWorldMap(TWorldMap& map, const std::string& folder = "./data",
                  const std::string& fileName = WorldMapFile);
