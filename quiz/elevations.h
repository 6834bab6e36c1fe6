#pragma once

#include <string>

#include "mountaindata/continents.h"
#include "quiz/wording.h"

class QComboBox;

// Replaces the items of the elevation list by the ten intervals of a mountain list ("--" or any
// unknown code: the world limits), in metres for unit "m" and in feet otherwise, shown in the
// language in use; selects item 0.
void FillElevations(const std::string& listCode, const std::string& unit,
                    const TAllContinentData& aContinents, const TLimits& aWorldLimits,
                    QComboBox& cobElevation);

// The interval text that holds an elevation given in the unit; empty at or below limit 0.
// Written exactly as FillElevations writes its items, so the two compare equal.
std::string ElevationClass(TLimits limits, const std::string& unit, int elevation);

// The item of the list (0 to 9) whose interval holds the elevation; -1 at or below limit 0.
int ElevationClassIndex(TLimits limits, const std::string& unit, int elevation);

// Item 0 to 9 of the list in a wording ("less than 2,950", "between 2,951 and 3,100" ...);
// empty for an item the list does not have. The numbers are the same in both wordings.
std::string IntervalText(const TLimits& limits, const std::string& unit, int item,
                         TWording wording);

// The symbol of the unit ("m" metres, "ft" feet) as the window shows it beside the list.
QString UnitSymbol(const std::string& unit);

// A stored interval text as the list would show it in the language in use; a text of another
// form stays as it is.
std::string ShownIntervalText(const std::string& stored);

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
