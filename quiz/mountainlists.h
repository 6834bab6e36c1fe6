#pragma once

#include <QString>
#include <QtGlobal>
#include <iterator>
#include <string>

// One mountain list of the "Mountains list" menu. The continent of a list, whose name the
// continent quiz shows and compares, is mountaindata's (ContinentNames, by the list's code;
// ContinentName in quiz/regions.h), so that the choices and the verdict can never disagree.
// The caption, the title and the name are the English sources of the translations (context
// "MountainLists"), shown translated.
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
    {"AF", "mOptionsListAF", QT_TRANSLATE_NOOP("MountainLists", "Mountains of &Africa"),
     QT_TRANSLATE_NOOP("MountainLists", "African Mountains"),
     QT_TRANSLATE_NOOP("MountainLists", "Africa"), ""},
    {"A1", "moptionsListAS", QT_TRANSLATE_NOOP("MountainLists", "Mountains of A&sia I"),
     QT_TRANSLATE_NOOP("MountainLists", "Asian Mountains (I)"),
     QT_TRANSLATE_NOOP("MountainLists", "Asia I"), ""},
    {"A2", "moptionsListAS2", QT_TRANSLATE_NOOP("MountainLists", "Mountains of Asia &II"),
     QT_TRANSLATE_NOOP("MountainLists", "Asian Mountains (II)"),
     QT_TRANSLATE_NOOP("MountainLists", "Asia II"), ""},
    {"AU", "moptionsListAU", QT_TRANSLATE_NOOP("MountainLists", "Mountains of Aus&tralia"),
     QT_TRANSLATE_NOOP("MountainLists", "Australian Mountains"),
     QT_TRANSLATE_NOOP("MountainLists", "Australia"), "EU"},
    {"EU", "moptionsListEU", QT_TRANSLATE_NOOP("MountainLists", "Mountains of &Europe"),
     QT_TRANSLATE_NOOP("MountainLists", "European Mountains"),
     QT_TRANSLATE_NOOP("MountainLists", "Europe"), ""},
    {"NA", "mOptionsListNA", QT_TRANSLATE_NOOP("MountainLists", "Mountains of &North America"),
     QT_TRANSLATE_NOOP("MountainLists", "North American Mountains"),
     QT_TRANSLATE_NOOP("MountainLists", "North America"), "A2"},
    {"SA", "mOptionsListSA", QT_TRANSLATE_NOOP("MountainLists", "Mountains of S&outh America"),
     QT_TRANSLATE_NOOP("MountainLists", "South American Mountains"),
     QT_TRANSLATE_NOOP("MountainLists", "South America"), ""},
    {"--", "mOptionsListAll", QT_TRANSLATE_NOOP("MountainLists", "&World mountains (full list)"),
     QT_TRANSLATE_NOOP("MountainLists", "World Mountains"),
     //: The whole world as a mountain list, within a sentence.
     QT_TRANSLATE_NOOP("MountainLists", "the world"), ""},
};

constexpr int MountainListCount = static_cast<int>(std::size(MountainLists));

// The row of a list code, compared exactly; -1 for a code of no list.
int MountainListIndex(const std::string& code);

// The list's row; nullptr for a code of no list.
const TMountainListInfo* MountainList(const std::string& code);

// A text of a row (its caption, title or name) in the language in use.
QString ShownListText(const char* text);
