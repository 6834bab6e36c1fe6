#include "mountaindata/mountains.h"

#include <cmath>

#include "mountaindata/conversion.h"
#include "mountaindata/textfile.h"
#include "mountaindata/utf8text.h"

namespace {

constexpr double FeetPerMetre = 3.28084;

int32_t FieldToInt(const std::u32string& line, size_t first, size_t count) {
    return StrToInt(EncodeUtf8(Copy(line, first, count)));
}

void FillRecord(TMountain& mountain, const std::u32string& line) {
    mountain.Elevation = FieldToInt(line, 31, 4);
    if (Copy(line, 41, 5) == U"     ") {
        // The default rounding mode of nearbyint rounds halves to even.
        mountain.ElevationFt =
            static_cast<int32_t>(std::nearbyint(mountain.Elevation * FeetPerMetre));
    } else {
        mountain.ElevationFt = FieldToInt(line, 41, 5);
    }
    mountain.Region = EncodeUtf8(Trim(Copy(line, 51, 30)));
    mountain.Continent = EncodeUtf8(Copy(line, 81, 2));
    mountain.Countries.clear();
    for (const std::u32string& country :
         SplitAtCommaBlank(Trim(Copy(line, 91, std::u32string::npos)))) {
        mountain.Countries.push_back(EncodeUtf8(country));
    }
}

}  // namespace

void ReadMountains(TMountains& mountains, const std::string& folder,
                   std::vector<int>* sourceLines) {
    mountains.clear();
    if (sourceLines) {
        sourceLines->clear();
    }
    const std::vector<std::string> lines = ReadTextLines(DataFilePath(folder, "mountains.txt"));
    for (size_t number = 1; number <= lines.size(); ++number) {
        const std::string& bytes = lines[number - 1];
        if (bytes.empty()) {
            continue;
        }
        const std::u32string line = DecodeUtf8(bytes);
        if (line.front() == U'#') {
            continue;
        }
        const std::u32string name = Trim(Copy(line, 1, 30));
        if (!name.empty() && (name.back() == U'*' || name.back() == U'?')) {
            continue;
        }
        mountains.emplace_back();
        mountains.back().Name = EncodeUtf8(name);
        try {
            FillRecord(mountains.back(), line);
        } catch (...) {
            // A half-filled record would look like a real mountain to the quiz.
            mountains.pop_back();
            throw;
        }
        if (sourceLines) {
            sourceLines->push_back(static_cast<int>(number));
        }
    }
}
