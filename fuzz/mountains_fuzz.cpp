// The mountain reader on any bytes as mountains.txt. It may only fail with its own two errors,
// and it must read exactly what the former reader read (reference_reader.cpp).
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/fuzz_files.h"
#include "mountaindata/mountains.h"
#include "tests/reference_reader.h"

namespace {

bool Same(const TMountain& a, const TMountain& b) {
    return a.Name == b.Name && a.Elevation == b.Elevation && a.ElevationFt == b.ElevationFt &&
           a.Region == b.Region && a.Continent == b.Continent && a.Countries == b.Countries;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto& folder = fuzzfiles::ScratchFolder("mountains");
    fuzzfiles::WriteFile(folder / "mountains.txt",
                         std::string_view(reinterpret_cast<const char*>(data), size));
    const reference::TOutcome actual = reference::ReadWithProgram(folder.string());
    const reference::TOutcome expected = reference::ReadWithFormer(folder.string());
    bool same = actual.error == expected.error && actual.lines == expected.lines &&
                actual.table.size() == expected.table.size();
    for (size_t i = 0; same && i < actual.table.size(); ++i) {
        same = Same(actual.table[i], expected.table[i]);
    }
    if (!same) {
        std::fprintf(stderr, "the reader differs from the former reader: \"%s\" / \"%s\"\n",
                     actual.error.c_str(), expected.error.c_str());
        std::abort();
    }
    return 0;
}
