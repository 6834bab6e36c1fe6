#include "mountaindata/countrycodes.h"

#include <map>
#include <string_view>

#include "mountaindata/conversion.h"
#include "mountaindata/datafiles.h"
#include "mountaindata/recordlines.h"
#include "mountaindata/utf8text.h"

namespace {

bool IsCode(std::string_view code) {
    return code.size() == 2 && code[0] >= 'A' && code[0] <= 'Z' && code[1] >= 'A' && code[1] <= 'Z';
}

TCountryCode ParseLine(std::string_view line) {
    const std::string_view text = TrimValidUtf8(line);
    const size_t gap = text.find_first_of(" \t");
    if (gap == std::string_view::npos) {
        throw EConvertError(TErrorKey::CountryCodeFields);
    }
    TCountryCode entry;
    entry.Name.assign(TrimValidUtf8(text.substr(gap + 1)));
    if (entry.Name.empty()) {
        throw EConvertError(TErrorKey::CountryCodeFields);
    }
    const std::string_view code = text.substr(0, gap);
    if (!IsCode(code)) {
        throw EConvertError(TErrorKey::InvalidCountryCode, {ErrorText(code)});
    }
    entry.Code.assign(code);
    return entry;
}

// A code or name already given throws, naming the line it was first given on.
void ThrowIfGiven(const std::map<std::string, int, std::less<>>& lines, const std::string& key,
                  TErrorKey twice) {
    const auto found = lines.find(key);
    if (found != lines.end()) {
        throw EConvertError(twice, {ErrorText(key), std::to_string(found->second)});
    }
}

}  // namespace

void ReadCountryCodes(TCountryCodes& codes, const std::string& folder, const TBadLineSink& badLines,
                      const std::string& fileName) {
    codes.clear();
    std::map<std::string, int, std::less<>> codeLines;
    std::map<std::string, int, std::less<>> nameLines;
    ReadRecordLines(
        DataFilePath(folder, fileName),
        [&](std::string_view line, int number) {
            TCountryCode entry = ParseLine(line);
            entry.Line = number;
            // Both looked up before either is kept, so that a skipped line leaves no trace.
            ThrowIfGiven(codeLines, entry.Code, TErrorKey::CodeGivenTwice);
            ThrowIfGiven(nameLines, entry.Name, TErrorKey::NameGivenTwice);
            codeLines.emplace(entry.Code, number);
            nameLines.emplace(entry.Name, number);
            codes.push_back(std::move(entry));
        },
        badLines);
}

bool ReadCountryCodesIfAny(TCountryCodes& codes, const std::string& folder,
                           const TBadLineSink& badLines, const std::string& fileName) {
    try {
        ReadCountryCodes(codes, folder, badLines, fileName);
        return true;
    } catch (const EInOutError& error) {
        if (error.Key() != TErrorKey::FileNotFound) {
            throw;
        }
    }
    return false;
}
