#include "app/checkdatacommand.h"

#include "mountaindata/datacheck.h"

int RunDataCheck(const std::string& folder, std::FILE* out, std::FILE* err) {
    const std::vector<TDataProblem> problems = CheckDataFolder(folder);
    for (const TDataProblem& problem : problems) {
        std::fprintf(out, "%s\n", FormatProblem(problem).c_str());
    }
    if (problems.empty()) {
        std::fprintf(err, "%s: no problems\n", folder.c_str());
        return 0;
    }
    std::fprintf(err, "%s: %zu problem%s\n", folder.c_str(), problems.size(),
                 problems.size() == 1 ? "" : "s");
    return 1;
}
