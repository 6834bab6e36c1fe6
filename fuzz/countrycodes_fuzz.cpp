// The country code reader on any bytes as countrycodes.txt. It may only fail with its own two
// errors, and what it reads must hold to its rules.
#include <cstdlib>
#include <set>
#include <string>

#include "fuzz/fuzz_files.h"
#include "mountaindata/countrycodes.h"

namespace {

bool IsCode(const std::string& code) {
    return code.size() == 2 && code[0] >= 'A' && code[0] <= 'Z' && code[1] >= 'A' && code[1] <= 'Z';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TCountryCodes codes;
    if (!fuzzfiles::ReadsFromBytes("countrycodes.txt", data, size, [&](const std::string& folder) {
            ReadCountryCodes(codes, folder);
        })) {
        return 0;
    }
    std::set<std::string> seenCodes;
    std::set<std::string> seenNames;
    int lastLine = 0;
    for (const auto& entry : codes) {
        if (!IsCode(entry.Code) || entry.Name.empty() || !seenCodes.insert(entry.Code).second ||
            !seenNames.insert(entry.Name).second || entry.Line <= lastLine) {
            std::abort();
        }
        lastLine = entry.Line;
    }
    return 0;
}
