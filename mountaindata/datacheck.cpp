#include "mountaindata/datacheck.h"

std::vector<TDataProblem> CheckDataFolder(const std::string&) {
    return {};
}
