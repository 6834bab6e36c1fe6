#include "app/checkdatacommand.h"

#include <QtGlobal>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "mountaindata/datacheck.h"

namespace {

std::string ProblemCount(size_t count) {
    return std::to_string(count) + (count == 1 ? " problem" : " problems");
}

// The files with problems, in the order of the report, each with its number of problems.
std::vector<std::pair<std::string, size_t>> CountsPerFile(
    const std::vector<TDataProblem>& problems) {
    std::vector<std::pair<std::string, size_t>> counts;
    for (const TDataProblem& problem : problems) {
        if (counts.empty() || counts.back().first != problem.File) {
            counts.emplace_back(problem.File, 0);
        }
        ++counts.back().second;
    }
    return counts;
}

}  // namespace

std::string FolderProblem(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_status status = fs::status(path.empty() ? "." : path, error);
    if (fs::is_directory(status)) {
        return "";
    }
    // The check prints them in English; the window's start words them (context "CommandLine").
    return fs::exists(status) ? QT_TRANSLATE_NOOP("CommandLine", "not a folder")
                              : QT_TRANSLATE_NOOP("CommandLine", "no such folder");
}

int RunDataCheck(const std::string& folder, std::FILE* out, std::FILE* err) {
    const std::string notFolder = FolderProblem(folder);
    const std::vector<TDataProblem> problems =
        notFolder.empty() ? CheckDataFolder(folder)
                          : std::vector<TDataProblem>{{folder, 0, notFolder}};
    for (const TDataProblem& problem : problems) {
        std::fprintf(out, "%s\n", FormatProblem(problem).c_str());
    }
    if (problems.empty()) {
        std::fprintf(err, "%s: no problems\n", folder.c_str());
        return 0;
    }
    for (const auto& [file, count] : CountsPerFile(problems)) {
        if (file != folder) {  // a path that is no folder has its total only
            std::fprintf(err, "%s: %s\n", file.c_str(), ProblemCount(count).c_str());
        }
    }
    std::fprintf(err, "%s: %s in all\n", folder.c_str(), ProblemCount(problems.size()).c_str());
    return 1;
}
