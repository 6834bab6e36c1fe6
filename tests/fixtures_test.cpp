// The regression inputs under tests/fixtures: each is what a fuzz target was given (see
// fuzz/fuzz_files.h), and must read without a crash, a hang, or an error other than the
// readers' own; the mountain list must read as the former reader read it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/fuzz_files.h"
#include "mountaindata/continents.h"
#include "mountaindata/errors.h"
#include "mountaindata/mountains.h"
#include "reference_reader.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> FixtureFiles(const std::string& kind) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(fs::path(ALTIQUEST_FIXTURES_DIR) / kind)) {
        files.push_back(entry.path());
    }
    return files;
}

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The readers' own errors as text, so that any other exception fails the test.
template <typename Read>
std::string ErrorOf(Read read) {
    try {
        read();
    } catch (const EConvertError& e) {
        return std::string("convert: ") + e.what();
    } catch (const EInOutError& e) {
        return std::string("in/out: ") + e.what();
    }
    return "";
}

TEST(FixturesTest, MountainInputsReadAsTheFormerReaderReadThem) {
    const auto files = FixtureFiles("mountains");
    ASSERT_FALSE(files.empty());
    TempFolder folder;
    for (const fs::path& file : files) {
        folder.Write("mountains.txt", Bytes(file));
        TMountains actual;
        TMountains expected;
        std::vector<int> actualLines;
        std::vector<int> expectedLines;
        const std::string actualError =
            ErrorOf([&]() { ReadMountains(actual, folder.Str(), &actualLines); });
        const std::string expectedError =
            ErrorOf([&]() { reference::ReadMountains(expected, folder.Str(), &expectedLines); });
        EXPECT_EQ(actualError, expectedError) << file.filename();
        EXPECT_EQ(actualLines, expectedLines) << file.filename();
        ASSERT_EQ(actual.size(), expected.size()) << file.filename();
        for (size_t i = 0; i < actual.size(); ++i) {
            EXPECT_EQ(actual[i].Name, expected[i].Name) << file.filename();
            EXPECT_EQ(actual[i].Countries, expected[i].Countries) << file.filename();
        }
    }
}

TEST(FixturesTest, ContinentInputsFailOnlyWithTheReadersOwnErrors) {
    const auto files = FixtureFiles("continents");
    ASSERT_FALSE(files.empty());
    for (const fs::path& file : files) {
        TempFolder folder;
        const std::string bytes = Bytes(file);
        fuzzfiles::WriteContinentFiles(
            folder.Path(), reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        TAllContinentData continents;
        TLimits world{};
        EXPECT_NO_THROW(ErrorOf([&]() { ReadContinentData(continents, world, folder.Str()); }))
            << file.filename();
    }
}

}  // namespace
