#pragma once

#include <string>
#include <string_view>

#include "mountaindata/continents.h"
#include "mountaindata/mountains.h"

// The names of the data files and the marks their lines carry, shared by the readers, the data
// checker and the quiz.

inline const std::string MountainsFile = "mountains.txt";
inline const std::string LimitsFile = "limits.txt";
inline const std::string LocationsFile = "locations.txt";
inline const std::string WorldMapFile = "worldmap.txt";
// The same borders at 1:10m, for a map zoomed in closely; read only when needed.
inline const std::string DetailedWorldMapFile = "worldmap-10m.txt";
// The ISO 3166-1 code of each country, by which the names are shown in the learner's language;
// optional: without it the names stay as the data write them.
inline const std::string CountryCodesFile = "countrycodes.txt";
// The same for the countries of the world maps, by their names there; optional: without it the
// map paints its own names.
inline const std::string MapCountryCodesFile = "mapcountrycodes.txt";

// The list code of the whole world, which is no row of the continent table.
inline const std::string WorldListCode = "--";

// Feet in one metre, for the feet the data leave out and the interval texts in feet.
constexpr double FeetPerMetre = 3.28084;

// "countries_xx.txt" and "regions_xx.txt" of a list code, lower-cased ("EU": "countries_eu.txt").
std::string CountriesFile(const std::string& listCode);
std::string RegionsFile(const std::string& listCode);

// <folder>/<fileName>; an empty folder stands for the current directory, and a folder that
// already ends in "/" gets no second one.
std::string DataFilePath(const std::string& folder, const std::string& fileName);

// The Asia I line of a mountain that Asia II holds too ends its name in "#".
bool HasTwinMark(const std::string& name);
// The name without that mark.
std::string WithoutTwinMark(const std::string& name);

// Whether the world list holds the mountain: every mountain that is no marked Asia I twin,
// whatever its list code, so that a mountain of an unknown code still counts for the world.
bool InWorldList(const TMountain& mountain);

// The lines of limits.txt are counted without the empty ones (nothing but trimmed characters).
// Counted line n (from 1) gives the limits of row n-1 for n up to ContinentCount, and those of
// the world from there on; a later world line overwrites an earlier one.
constexpr int LimitLineCount = ContinentCount + 1;
bool IsCountedLimitLine(std::string_view line);
// The row of counted line n, or -1 for the world.
int LimitRowOfLine(int n);
