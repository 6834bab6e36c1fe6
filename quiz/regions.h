#pragma once

#include <string>
#include <vector>

#include "mountaindata/continents.h"

class QComboBox;

// Replaces the items of the region list by the regions of the list code (none for "--" or an
// unknown code) in file order, and selects the first one when there is one.
void FillRegions(const std::string& listCode, const TAllContinentData& aContinents,
                 QComboBox& cobRegion);

// "Africa", "Asia", ... for a list code; empty for "--" or an unknown code.
std::string ContinentName(const std::string& listCode);

// The choices of the continent quiz: the continents' names of the continent table, each once, in
// table order ("Africa", "Asia", "Australia", ...), so that every name ContinentName gives is one.
std::vector<std::string> ContinentChoices();
