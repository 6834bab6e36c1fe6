// The streaming readers against the reader they replaced (reference_reader.cpp), on generated
// files full of what data files get wrong: same records, same line numbers, same errors.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "mountaindata/mountains.h"
#include "mountaindata/textfile.h"
#include "mountaindata/utf8text.h"
#include "reference_reader.h"
#include "temp_folder.h"

namespace {

using reference::TOutcome;

void ExpectSame(const TOutcome& actual, const TOutcome& expected, const std::string& what) {
    EXPECT_EQ(actual.error, expected.error) << what;
    EXPECT_EQ(actual.lines, expected.lines) << what;
    ASSERT_EQ(actual.table.size(), expected.table.size()) << what;
    for (size_t i = 0; i < actual.table.size(); ++i) {
        const TMountain& a = actual.table[i];
        const TMountain& e = expected.table[i];
        EXPECT_EQ(a.Name, e.Name) << what << ", record " << i;
        EXPECT_EQ(a.Elevation, e.Elevation) << what << ", record " << i;
        EXPECT_EQ(a.ElevationFt, e.ElevationFt) << what << ", record " << i;
        EXPECT_EQ(a.Region, e.Region) << what << ", record " << i;
        EXPECT_EQ(a.Continent, e.Continent) << what << ", record " << i;
        EXPECT_EQ(a.Countries, e.Countries) << what << ", record " << i;
    }
}

// Pieces a field may be made of: plain and accented letters, characters that trimming takes
// off, bytes that are no UTF-8, separators and marks with a meaning in the format.
const std::vector<std::string> Pieces = {"Mont",
                                         "Blanc",
                                         " ",
                                         "  ",
                                         "\t",
                                         "\xC3\xA9",
                                         "\xC6\xA1",
                                         "\xE4\xB8\xAD",
                                         "\xF0\x9F\x8F\x94",
                                         "\xC2\xA0",
                                         "\xE2\x80\x87",
                                         "\xE2\x80\x8E",
                                         "\xEF\xBB\xBF",
                                         "\xC2\x85",
                                         std::string(1, '\0'),
                                         "\x7F",
                                         "\xFF",
                                         "\xC3",
                                         "\xE2\x82",
                                         "\xED\xA0\x80",
                                         "\xC0\xAF",
                                         "\xF5\x80\x80\x80",
                                         ", ",
                                         ",",
                                         ", , ",
                                         "*",
                                         "?",
                                         "#",
                                         "8848",
                                         "-12",
                                         "+7",
                                         "12a",
                                         "1 2",
                                         "\\"};

std::string RandomText(std::mt19937& random, size_t maxPieces) {
    std::string text;
    const size_t count = random() % (maxPieces + 1);
    for (size_t i = 0; i < count; ++i) {
        text += Pieces[random() % Pieces.size()];
    }
    return text;
}

bool IsWholeCharacter(const std::string& bytes) {
    return DecodeUtf8(bytes).size() == 1 && EncodeUtf8(DecodeUtf8(bytes)) == bytes;
}

// Counts characters as the readers do, each byte that is no UTF-8 being one.
std::string PadTo(std::mt19937& random, std::string text, size_t width) {
    size_t columns = 0;
    for (unsigned char b : text) {
        columns += (b & 0xC0) != 0x80;
    }
    if (random() % 8 == 0 || columns >= width) {
        return text;  // misaligned on purpose
    }
    return text + std::string(width - columns, ' ');
}

// A convertible number is right-aligned digits, otherwise it may be anything.
// Exactly `width` characters, so that the columns after it stay in place.
std::string Fit(const std::string& text, size_t width) {
    std::string fitted;
    size_t columns = 0;
    for (size_t i = 0; i < text.size() && columns < width;) {
        size_t length = 1;
        const auto b = static_cast<unsigned char>(text[i]);
        if (b >= 0xC2 && b < 0xF5) {
            length = b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        }
        if (i + length > text.size() || !IsWholeCharacter(text.substr(i, length))) {
            length = 1;
        }
        fitted += text.substr(i, length);
        i += length;
        ++columns;
    }
    return fitted + std::string(width - columns, ' ');
}

std::string Number(std::mt19937& random, int width, bool convertible) {
    switch (convertible ? 9 : random() % 10) {
        case 0:
            return RandomText(random, 2);
        case 1:
            return std::string(static_cast<size_t>(width), ' ');
        default: {
            std::string digits = std::to_string(random() % 9000);
            return std::string(static_cast<size_t>(width) - std::min<size_t>(digits.size(), width),
                               ' ') +
                   digits;
        }
    }
}

std::string MountainLine(std::mt19937& random, bool convertible = false) {
    const auto kind = random() % 12;
    switch (convertible && kind == 2 ? 3 : kind) {
        case 0:
            return "";
        case 1:
            return "#" + RandomText(random, 6);
        case 2:
            return RandomText(random, 12);  // short or odd line
        default:
            break;
    }
    std::string countries;
    const size_t count = random() % 6 == 0 ? 40 + random() % 200 : 1 + random() % 4;
    for (size_t i = 0; i < count; ++i) {
        countries += (i ? (random() % 10 ? ", " : ",") : "") + RandomText(random, 3);
    }
    const std::string name = RandomText(random, 6);
    return (convertible ? Fit(name, 30) : PadTo(random, name, 30)) +
           Number(random, 4, convertible) + std::string(6, ' ') +
           (random() % 2 ? std::string(5, ' ') : Number(random, 5, convertible)) +
           std::string(5, ' ') + PadTo(random, RandomText(random, 6), 30) +
           PadTo(random, RandomText(random, 1), 2) + std::string(8, ' ') + RandomText(random, 1) +
           countries + RandomText(random, 1);
}

std::string LineEnd(std::mt19937& random) {
    switch (random() % 8) {
        case 0:
            return "\r";
        case 1:
            return "\r\n";
        default:
            return "\n";
    }
}

std::string MountainFile(std::mt19937& random, size_t lines) {
    std::string bytes;
    for (size_t i = 0; i < lines; ++i) {
        bytes += MountainLine(random);
        if (i + 1 < lines || random() % 2) {
            bytes += LineEnd(random);
        }
    }
    if (random() % 20 == 0) {
        bytes.insert(random() % (bytes.size() + 1), "\x1A");
    }
    return bytes;
}

TEST(ReaderComparisonTest, MountainReaderGivesWhatTheFormerReaderGave) {
    TempFolder folder;
    std::mt19937 random(20261221);
    size_t records = 0;
    size_t errors = 0;
    for (int file = 0; file < 600; ++file) {
        const std::string bytes = MountainFile(random, 1 + random() % 30);
        folder.Write("mountains.txt", bytes);
        const TOutcome expected = reference::ReadWithFormer(folder.Str());
        const TOutcome actual = reference::ReadWithProgram(folder.Str());
        ExpectSame(actual, expected, "file " + std::to_string(file));
        if (HasFailure()) {
            return;
        }
        records += actual.table.size();
        errors += !actual.error.empty();
    }
    // The files must reach records and errors alike to prove anything.
    EXPECT_GT(records, 600u);
    EXPECT_GT(errors, 100u);
}

// Files of many valid lines, so that errors are rare and lines cross the reader's chunks, with
// every kind of line end falling on every place.
TEST(ReaderComparisonTest, LargeFilesReadAcrossChunksAlike) {
    TempFolder folder;
    std::mt19937 random(42);
    for (int file = 0; file < 6; ++file) {
        std::string bytes;
        while (bytes.size() < 300'000) {
            bytes += MountainLine(random, true) + LineEnd(random);
        }
        folder.Write("mountains.txt", bytes);
        const TOutcome expected = reference::ReadWithFormer(folder.Str());
        const TOutcome actual = reference::ReadWithProgram(folder.Str());
        EXPECT_GT(actual.table.size(), 1000u) << actual.error;
        ExpectSame(actual, expected, "large file " + std::to_string(file));
    }
}

TEST(ReaderComparisonTest, LinesSplitAlikeWhereverALineEndMeetsAChunkEnd) {
    TempFolder folder;
    const std::string path = folder.File("file.txt");
    for (const std::string end : {"\r\n", "\r", "\n", "\r\r\n", "\n\r", "\x1A"}) {
        for (size_t at = 65536 - 3; at <= 65536 + 2; ++at) {
            for (size_t tail : {size_t{0}, size_t{1}, size_t{70'000}}) {
                const std::string bytes =
                    std::string(at, 'a') + end + std::string(tail, 'b') + "\r\nlast";
                folder.Write("file.txt", bytes);
                EXPECT_EQ(ReadTextLines(path), reference::ReadTextLines(path))
                    << "line end " << end.size() << " bytes at " << at << ", tail " << tail;
            }
        }
    }
}

}  // namespace
