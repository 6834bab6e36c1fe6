#pragma once

#include <string>
#include <vector>

// One problem of a data folder: the file it is in, the line where there is one (0: none), and
// what is wrong.
struct TDataProblem {
    std::string File;
    int Line = 0;
    std::string Message;
};

// Reads the fifteen data files of a folder with the program's readers and checks the rules the
// quiz relies on. No problems: an empty list.
std::vector<TDataProblem> CheckDataFolder(const std::string& folder);
