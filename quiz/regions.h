#pragma once

#include <string>
#include <vector>

#include "mountaindata/continents.h"
#include "quiz/wording.h"

class QComboBox;

// Replaces the items of the region list by the regions of the list code (none for "--" or an
// unknown code) in file order, and selects the first one when there is one.
void FillRegions(const std::string& listCode, const TAllContinentData& aContinents,
                 QComboBox& cobRegion);

// "Africa", "Asia", ... for a list code, shown in the language in use or stored in English;
// empty for "--" or an unknown code.
std::string ContinentName(const std::string& listCode, TWording wording = TWording::Shown);

// The choices of the continent quiz: the continents' names of the continent table, each once, in
// table order ("Africa", "Asia", "Australia", ...), so that every name ContinentName gives is one.
std::vector<std::string> ContinentChoices(TWording wording = TWording::Shown);

// The position in ContinentChoices of the continent of a list code; -1 for "--" or an unknown
// code. The continent quiz judges by it, whatever the language shows.
int ContinentChoiceIndex(const std::string& listCode);

// A continent's name as stored ("Europe") as the language in use shows it; any other text stays
// as it is.
std::string ShownContinentName(const std::string& stored);
