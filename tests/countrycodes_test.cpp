/*
 * Writes small texts as countrycodes.txt into a temporary folder, has the reader parse them and
 * compares the codes, names and line numbers it gives back. Bad lines are tried both ways: without
 * a sink the reader throws an EConvertError at the file and line, with one it tells the sink and
 * goes on. The last tests replace the file by nothing, by a folder or by a FIFO, to separate a
 * missing file from one that cannot be read, for the strict reader and for the optional one.
 */
#include "mountaindata/countrycodes.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "convert_error.h"
#include "mountaindata/errors.h"
#include "temp_folder.h"

using namespace std::string_literals;

namespace {

const std::string File = "countrycodes.txt";

// Each call overwrites the file, so one folder can serve several reads in a test.
TCountryCodes Read(const TempFolder& folder, const std::string& text,
                   const TBadLineSink& badLines = nullptr) {
    folder.Write(File, text);
    TCountryCodes codes;
    ReadCountryCodes(codes, folder.Str(), badLines);
    return codes;
}

TEST(CountryCodes, ReadsGoodLines) {
    const struct {
        std::string line;
        std::string code;
        std::string name;
    } cases[] = {
        {"CH Switzerland", "CH", "Switzerland"},
        {"BA Bosnia and Herzegovina", "BA", "Bosnia and Herzegovina"},
        {"CI\tCôte d'Ivoire", "CI", "Côte d'Ivoire"},
        {"  XK   Kosovo  \r", "XK", "Kosovo"},
        {"CD DR Congo", "CD", "DR Congo"},
        {"TT Trinidad and Tobago\t", "TT", "Trinidad and Tobago"},
        {"\xEF\xBB\xBF" + "FR France"s, "FR", "France"},  // a byte-order mark trims like a blank
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        TempFolder folder;
        const TCountryCodes codes = Read(folder, c.line + "\n");
        // Fatal on a wrong count, because the checks below index the first entry.
        ASSERT_EQ(codes.size(), 1u);
        EXPECT_EQ(codes[0].Code, c.code);
        EXPECT_EQ(codes[0].Name, c.name);
        EXPECT_EQ(codes[0].Line, 1);
    }
}

TEST(CountryCodes, SkipCommentsAndEmptyLinesAndCountEveryLine) {
    TempFolder folder;
    const TCountryCodes codes = Read(folder, "# code name\r\n\r\nNP Nepal\r\n#\n\nCN China");
    ASSERT_EQ(codes.size(), 2u);
    EXPECT_EQ(codes[0].Code, "NP");
    EXPECT_EQ(codes[0].Line, 3);
    EXPECT_EQ(codes[1].Name, "China");
    EXPECT_EQ(codes[1].Line, 6);
    EXPECT_TRUE(Read(folder, "# only a head\n").empty());
}

TEST(CountryCodes, BadLinesAreReportedWithFileAndLine) {
    const std::string fields = "A line needs a country code and a name, separated by a blank";
    const struct {
        std::string text;  // follows a good line 1
        int line;
        std::string message;
    } cases[] = {
        {"FR\n", 2, fields},
        {"FR   \n", 2, fields},
        {"France\n", 2, fields},
        {"fr France\n", 2, "\"fr\" is no country code (two capital letters A-Z)"},
        {"F France\n", 2, "\"F\" is no country code"},
        {"FRA France\n", 2, "\"FRA\" is no country code"},
        {"F1 France\n", 2, "\"F1\" is no country code"},
        {"\u00C9S Spain\n", 2, "\"\u00C9S\" is no country code"},
        {"F\x01 France\n"s, 2, "\"F\\x01\" is no country code"},
        {"\xFF\xFF France\n", 2, "\"\xEF\xBF\xBD\xEF\xBF\xBD\" is no country code"},
        {"# comment\n\nCH Swiss Confederation\n", 4,
         "Code \"CH\" is given twice (first on line 1)"},
        {"CN Switzerland\n", 2, "\"Switzerland\" is given twice (first on line 1)"},
    };
    TempFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        folder.Write(File, "CH Switzerland\n" + c.text);
        TCountryCodes codes;
        ExpectConvertError([&]() { ReadCountryCodes(codes, folder.Str()); }, folder.File(File),
                           c.line, c.message);
    }
}

// The checker hears of each bad line and gets the rest; a line skipped leaves neither its code
// nor its name behind, so that a later good line with either is no "given twice".
TEST(CountryCodes, BadLinesToldToTheSinkAreSkipped) {
    TempFolder folder;
    std::vector<int> told;
    const TCountryCodes codes =
        Read(folder, "CH Switzerland\nCH Schweiz\nit Italy\nIT Italy\nXX Schweiz\n",
             [&](const EConvertError& e) { told.push_back(e.Line()); });
    EXPECT_EQ(told, (std::vector<int>{2, 3}));
    ASSERT_EQ(codes.size(), 3u);
    EXPECT_EQ(codes[1].Code, "IT");
    EXPECT_EQ(codes[1].Line, 4);
    EXPECT_EQ(codes[2].Name, "Schweiz");
}

TEST(CountryCodes, FileThatCannotBeReadIsAnInOutError) {
    TempFolder folder;
    // A leftover entry shows that the reader empties the list even when it then fails.
    TCountryCodes codes = {{"CH", "stale", 1}};
    try {
        ReadCountryCodes(codes, folder.Str());
        ADD_FAILURE() << "no error";
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.Key(), TErrorKey::FileNotFound);
        EXPECT_EQ(e.FileName(), folder.File(File));
    }
    EXPECT_TRUE(codes.empty());
    std::filesystem::create_directory(folder.Path() / File);
    EXPECT_THROW(ReadCountryCodes(codes, folder.Str()), EInOutError);
}

// Without the file the names stay as written: no codes and no error; a file that is there but
// cannot be read is still an error.
TEST(CountryCodes, MissingFileIsNoCodesWhenOptional) {
    TempFolder folder;
    TCountryCodes codes = {{"CH", "stale", 1}};
    EXPECT_FALSE(ReadCountryCodesIfAny(codes, folder.Str()));
    EXPECT_TRUE(codes.empty());
    // A folder of that name counts as no file here, whereas ReadCountryCodes throws for it.
    std::filesystem::create_directory(folder.Path() / File);
    EXPECT_FALSE(ReadCountryCodesIfAny(codes, folder.Str()));
    std::filesystem::remove(folder.Path() / File);
    // A FIFO exists but is no regular file. Opening one to read normally waits for a writer, so a
    // reader that opened it without looking first would hang this test.
    ASSERT_EQ(mkfifo(folder.File(File).c_str(), 0600), 0);
    EXPECT_THROW(ReadCountryCodesIfAny(codes, folder.Str()), EInOutError);
    std::filesystem::remove(folder.Path() / File);
    folder.Write(File, "NP Nepal\nnp Nepal\n");
    EXPECT_THROW(ReadCountryCodesIfAny(codes, folder.Str()), EConvertError);
    EXPECT_TRUE(ReadCountryCodesIfAny(codes, folder.Str(), [](const EConvertError&) {}));
    ASSERT_EQ(codes.size(), 1u);
    EXPECT_EQ(codes[0].Name, "Nepal");
}

}  // namespace
