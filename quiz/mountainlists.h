#pragma once

#include <iterator>
#include <string>

// One mountain list of the "Mountains list" menu. The continent of a list, whose name the
// continent quiz shows and compares, is mountaindata's (ContinentNames, by the list's code;
// ContinentName in quiz/regions.h), so that the choices and the verdict can never disagree.
struct TMountainListInfo {
    const char* Code;         // the list code of the data files; "--" the whole world
    const char* MenuItem;     // the menu item's object name
    const char* MenuCaption;  // with its mnemonic
    const char* Title;        // as the window title names the list
    const char* Name;         // as a refusal names the list: "Asia II"
    // The list whose countries a countries question over this list also offers as choices
    // (the neighbours of a list with few countries); empty for none.
    const char* NeighbourPool;
};

// The menu shows the lists in this order.
inline constexpr TMountainListInfo MountainLists[] = {
    {"AF", "mOptionsListAF", "Mountains of &Africa", "African Mountains", "Africa", ""},
    {"A1", "moptionsListAS", "Mountains of A&sia I", "Asian Mountains (I)", "Asia I", ""},
    {"A2", "moptionsListAS2", "Mountains of Asia &II", "Asian Mountains (II)", "Asia II", ""},
    {"AU", "moptionsListAU", "Mountains of Aus&tralia", "Australian Mountains", "Australia", "EU"},
    {"EU", "moptionsListEU", "Mountains of &Europe", "European Mountains", "Europe", ""},
    {"NA", "mOptionsListNA", "Mountains of &North America", "North American Mountains",
     "North America", "A2"},
    {"SA", "mOptionsListSA", "Mountains of S&outh America", "South American Mountains",
     "South America", ""},
    {"--", "mOptionsListAll", "&World mountains (full list)", "World Mountains", "the world", ""},
};

constexpr int MountainListCount = static_cast<int>(std::size(MountainLists));

// The row of a list code, compared exactly; -1 for a code of no list.
int MountainListIndex(const std::string& code);

// The list's row; nullptr for a code of no list.
const TMountainListInfo* MountainList(const std::string& code);
