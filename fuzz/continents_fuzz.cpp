// The continent reader on any bytes split over its fifteen files (fuzz_files.h), one of them
// perhaps removed. It may only fail with its own two errors.
#include "fuzz/fuzz_files.h"
#include "mountaindata/continents.h"
#include "mountaindata/errors.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto& folder = fuzzfiles::ScratchFolder("continents");
    fuzzfiles::WriteContinentFiles(folder, data, size);
    TAllContinentData continents;
    TLimits world{};
    try {
        ReadContinentData(continents, world, folder.string());
    } catch (const EConvertError&) {
    } catch (const EInOutError&) {
    }
    return 0;
}
