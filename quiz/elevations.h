#pragma once

#include <string>
#include <vector>

#include "mountaindata/continents.h"

class QComboBox;

// Replaces the items of the elevation list by the ten intervals of a mountain list ("--" or any
// unknown code: the world limits), in metres for unit "m" and in feet otherwise; selects item 0.
void FillElevations(const std::string& listCode, const std::string& unit,
                    const TAllContinentData& aContinents, const TLimits& aWorldLimits,
                    QComboBox& cobElevation);

// The ten interval texts of a list's limits in the unit, as the elevation list offers them.
std::vector<std::string> ElevationClasses(const TLimits& limits, const std::string& unit);

// The interval text that holds an elevation given in the unit; empty at or below limit 0.
// Written exactly as FillElevations writes its items, so the two compare equal.
std::string ElevationClass(TLimits limits, const std::string& unit, int elevation);

// The limits of a mountain list: its own, or the world's for "--" and any unknown code.
const TLimits& ListLimits(const std::string& listCode, const TAllContinentData& aContinents,
                          const TLimits& aWorldLimits);

// The first character of the regional thousands separator as the C library's settings define
// it; empty where they define none ("C", "POSIX"), "," where they cannot be read.
std::string ThousandsSeparator();

// A number of an interval text: rounded half up and grouped in threes with the regional
// thousands separator ("8,000"); not grouped where the region has no separator.
std::string NumberText(double value);
// The same with a separator already looked up ("" for none).
std::string GroupedNumberText(double value, const std::string& separator);
