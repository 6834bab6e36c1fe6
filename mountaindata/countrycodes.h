#pragma once

#include <string>
#include <vector>

#include "mountaindata/datafiles.h"
#include "mountaindata/errors.h"

// The ISO 3166-1 alpha-2 code of one country, as countrycodes.txt (the data's names) or
// mapcountrycodes.txt (the map's names) gives it.
struct TCountryCode {
    std::string Code;  // two capital letters A-Z, e.g. "CH"
    std::string Name;  // exactly as the files it codes write it, e.g. "Switzerland"
    int Line = 0;      // line of its file (from 1), for reports
};

using TCountryCodes = std::vector<TCountryCode>;

// Fills the table from <folder>/<fileName> (CountryCodesFile or MapCountryCodesFile): one
// country a line, its code, a blank or a tab, and its name; empty lines and lines beginning with
// "#" are skipped. The table is emptied first. Follows the rules of the other readers: EInOutError
// for a file that is missing or not a regular file or too large; EConvertError with file and line
// for a line without code and name, a code that is not two capital letters A-Z, or a code or name
// given twice. With badLines, such a line is told to it and skipped.
void ReadCountryCodes(TCountryCodes& codes, const std::string& folder = "./data",
                      const TBadLineSink& badLines = nullptr,
                      const std::string& fileName = CountryCodesFile);

// The file is optional: without it (a folder in its place reads so too) the names stay as the
// files it codes write them. The same as ReadCountryCodes, but a missing file leaves the table
// empty and gives false instead of throwing.
bool ReadCountryCodesIfAny(TCountryCodes& codes, const std::string& folder = "./data",
                           const TBadLineSink& badLines = nullptr,
                           const std::string& fileName = CountryCodesFile);
