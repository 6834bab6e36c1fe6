#pragma once

#include <string>
#include <vector>

// One problem of a data folder: the file it is in (the folder joined with the file's name, as
// the readers name it), the line where there is one (from 1; 0: none), and what is wrong.
struct TDataProblem {
    std::string File;
    int Line = 0;
    std::string Message;
};

// The problem as a compiler would print it: "file:line: message", or "file: message" when it
// has no line.
std::string FormatProblem(const TDataProblem& problem);

// The sizes the quiz needs: mountains in each list, entries in each country and region file,
// and the list size from which each of the ten elevation classes must hold a mountain.
constexpr size_t MinimumListSize = 20;
constexpr size_t MinimumChoices = 12;
constexpr size_t FullSpreadSize = 30;

// Reads the data files of a folder with the program's readers and checks the rules the quiz
// relies on, in four groups: the lint of each file's raw text (textlint.h), the cross-checks
// between the tables (tablecheck.h), the summits against the table and the world map
// (locationcheck.h), and the country codes against the tables (countrycodecheck.h). A file that
// cannot be read is a problem; a line with a bad number is one too, and is skipped while the
// rest is checked. Problems come in file order and by line within a file; none: an empty list.
std::vector<TDataProblem> CheckDataFolder(const std::string& folder);
