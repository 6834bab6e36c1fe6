#pragma once

#include "mountaindata/checkedfolder.h"

// The country codes (CountryCodesFile), when the folder holds them (without them the names
// stay as the data write them), run only when every table was read: read with the program's
// reader, each bad line told and skipped; every country of the country files and of the
// mountains with a code, told once per name with the first line that names it; and every name
// of the codes a country of those files.
void CheckCountryCodes(const TCheckedFolder& data, TDataProblems& problems);

// The map's country codes (MapCountryCodesFile), when the folder holds them (without them the map
// paints its own names): read with the same reader, each bad line told and skipped; and, when
// both world maps read, every name of the codes a country of one of them. The map's small lands
// without a code of their own need none, so a country without a code is no problem here.
void CheckMapCountryCodes(const TCheckedFolder& data, TDataProblems& problems);
