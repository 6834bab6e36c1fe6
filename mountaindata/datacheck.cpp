#include "mountaindata/datacheck.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <system_error>

#include "mountaindata/continents.h"
#include "mountaindata/errors.h"
#include "mountaindata/mountains.h"
#include "mountaindata/textfile.h"
#include "mountaindata/utf8text.h"

namespace {

const std::string MountainsFile = "mountains.txt";
const std::string LimitsFile = "limits.txt";
const std::string WorldCode = "--";
constexpr int LimitLineCount = ContinentCount + 1;

std::string JoinPath(const std::string& folder, const std::string& name) {
    if (folder.empty()) {
        return name;
    }
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

std::string ChoiceFileName(const std::string& kind, const std::string& code) {
    std::string name = kind + "_" + code + ".txt";
    for (char& c : name) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return name;
}

std::vector<std::string> DataFileNames() {
    std::vector<std::string> names{MountainsFile};
    for (const std::string& code : ContinentCodes) {
        names.push_back(ChoiceFileName("countries", code));
        names.push_back(ChoiceFileName("regions", code));
    }
    names.push_back(LimitsFile);
    return names;
}

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

std::string ListName(const std::string& code) {
    return code == WorldCode ? "the world list" : "list " + code;
}

bool IsMarked(const std::string& name) {
    return !name.empty() && name.back() == '#';
}

std::string Unmarked(const std::string& name) {
    return IsMarked(name) ? name.substr(0, name.size() - 1) : name;
}

bool Contains(const std::vector<std::string>& list, const std::string& entry) {
    return std::find(list.begin(), list.end(), entry) != list.end();
}

// The lines of limits.txt that count, as line numbers from 1: those that are not empty.
std::vector<int> CountedLimitLines(const std::vector<std::string>& text) {
    std::vector<int> lines;
    for (size_t i = 0; i < text.size(); ++i) {
        if (!Trim(DecodeUtf8(text[i])).empty()) {
            lines.push_back(static_cast<int>(i + 1));
        }
    }
    return lines;
}

// The pieces of a limits line, as the limits reader splits it.
size_t LimitPieceCount(const std::string& line) {
    return SplitAtCommaBlank(Trim(DecodeUtf8(line))).size();
}

// A mountain of the table with the line it came from.
struct TEntry {
    const TMountain* Mountain;
    int Line;
};

class TChecker {
public:
    explicit TChecker(std::string folder) : folder_(std::move(folder)) {}

    std::vector<TDataProblem> Run() {
        std::error_code error;
        if (!std::filesystem::is_directory(folder_.empty() ? "." : folder_, error)) {
            return {{folder_, 0, "no such folder"}};
        }
        const bool allOpened = ReadFiles();
        CheckEncoding();
        CheckChoiceFiles();
        if (text_.count(LimitsFile)) {
            CheckLimitLines();
        }
        if (allOpened && ReadTables()) {
            CheckMountains();
            CheckLists();
            CheckMarkedLines();
            CheckLimits();
        }
        return Sorted();
    }

private:
    std::string Path(const std::string& name) const { return JoinPath(folder_, name); }

    void Add(const std::string& name, int line, const std::string& message) {
        problems_.push_back({Path(name), line, message});
    }

    void AddAt(const TEntry& entry, const std::string& message) {
        Add(MountainsFile, entry.Line, Quoted(entry.Mountain->Name) + ": " + message);
    }

    // In the order of the files as the README lists them, and by line within a file.
    std::vector<TDataProblem> Sorted() {
        std::map<std::string, size_t> order;
        for (const std::string& name : DataFileNames()) {
            order.emplace(Path(name), order.size());
        }
        const auto rank = [&](const TDataProblem& problem) {
            const auto found = order.find(problem.File);
            return std::make_pair(found == order.end() ? order.size() : found->second,
                                  problem.Line);
        };
        std::stable_sort(
            problems_.begin(), problems_.end(),
            [&](const TDataProblem& a, const TDataProblem& b) { return rank(a) < rank(b); });
        return problems_;
    }

    bool ReadFiles() {
        bool allOpened = true;
        for (const std::string& name : DataFileNames()) {
            try {
                text_[name] = ReadTextLines(Path(name));
            } catch (const EInOutError& error) {
                problems_.push_back({error.FileName(), 0, error.what()});
                allOpened = false;
            }
        }
        return allOpened;
    }

    void CheckEncoding() {
        for (const auto& [name, lines] : text_) {
            if (!lines.empty() && lines[0].compare(0, 3, "\xEF\xBB\xBF") == 0) {
                Add(name, 1, "begins with a byte-order mark, which the program reads as text");
            }
            for (size_t i = 0; i < lines.size(); ++i) {
                if (EncodeUtf8(DecodeUtf8(lines[i])) != lines[i]) {
                    Add(name, static_cast<int>(i + 1), "not valid UTF-8");
                }
            }
        }
    }

    void CheckChoiceFiles() {
        for (const std::string& code : ContinentCodes) {
            for (const std::string kind : {"countries", "regions"}) {
                const std::string name = ChoiceFileName(kind, code);
                const auto found = text_.find(name);
                if (found != text_.end()) {
                    CheckChoiceFile(name, found->second);
                }
            }
        }
    }

    void CheckChoiceFile(const std::string& name, const std::vector<std::string>& text) {
        std::map<std::string, int> seen;
        for (size_t i = 0; i < text.size(); ++i) {
            const int line = static_cast<int>(i + 1);
            // A byte-order mark is told once, by the encoding check.
            const bool marked = i == 0 && text[i].compare(0, 3, "\xEF\xBB\xBF") == 0;
            const std::string raw = marked ? text[i].substr(3) : text[i];
            const std::string entry = Utf8Trim(raw);
            if (entry.empty()) {
                Add(name, line, "empty line");
            } else if (entry != EncodeUtf8(DecodeUtf8(raw))) {  // invalid UTF-8 is told apart
                Add(name, line, "blanks at an end of " + Quoted(text[i]));
            } else if (!seen.emplace(entry, line).second) {
                Add(name, line,
                    Quoted(entry) + " stands twice (also line " + std::to_string(seen[entry]) +
                        ")");
            }
        }
        if (seen.size() < MinimumChoices) {
            Add(name, 0,
                std::to_string(seen.size()) + " entries, fewer than " +
                    std::to_string(MinimumChoices));
        }
    }

    void CheckLimitLines() {
        const std::vector<std::string>& text = text_[LimitsFile];
        limitLines_ = CountedLimitLines(text);
        for (size_t n = 0; n < limitLines_.size(); ++n) {
            const int line = limitLines_[n];
            if (n >= LimitLineCount) {
                Add(LimitsFile, line,
                    "a line past the eighth, which overwrites the limits of the world list");
                continue;
            }
            const size_t count = LimitPieceCount(text[line - 1]);
            if (count < LimitCount) {
                Add(LimitsFile, line,
                    std::to_string(count) + " limits of " + ListName(RowCode(n)) + ", ten needed");
                shortLimitRows_.insert(static_cast<int>(n));
            }
        }
        for (size_t n = limitLines_.size(); n < LimitLineCount; ++n) {
            Add(LimitsFile, 0, "no line of limits for " + ListName(RowCode(n)));
        }
    }

    static std::string RowCode(size_t n) {
        return n < ContinentCount ? ContinentCodes[n] : WorldCode;
    }

    bool ReadTables() {
        bool read = true;
        // The readers name the file and, for a bad number, the line.
        const auto reportReaderError = [&](const std::function<void()>& reader) {
            try {
                reader();
            } catch (const EConvertError& error) {
                problems_.push_back({error.FileName(), error.Line(), error.what()});
                read = false;
            } catch (const EInOutError& error) {
                problems_.push_back({error.FileName(), 0, error.what()});
                read = false;
            }
        };
        reportReaderError([&] { ReadMountains(mountains_, folder_, &sourceLines_); });
        reportReaderError([&] {
            try {
                ReadContinentData(continents_, worldLimits_, folder_);
            } catch (const EInOutError& error) {
                // The file was opened, so this is the reader's complaint about missing lines
                // of limits, which CheckLimitLines tells list by list; the rest is read.
                if (error.FileName() != Path(LimitsFile)) {
                    throw;
                }
            }
        });
        return read;
    }

    TEntry Entry(size_t i) const {
        return {&mountains_[i], i < sourceLines_.size() ? sourceLines_[i] : 0};
    }

    void CheckMountains() {
        for (size_t i = 0; i < mountains_.size(); ++i) {
            const TEntry entry = Entry(i);
            const TMountain& mountain = *entry.Mountain;
            if (mountain.Name.empty()) {
                Add(MountainsFile, entry.Line, "no name in columns 1-30");
            }
            const int row = ContinentIndex(mountain.Continent);
            if (row < 0) {
                AddAt(entry, "list code " + Quoted(mountain.Continent) +
                                 " (columns 81-82) is none of AF, A1, A2, AU, EU, NA, SA");
                continue;
            }
            if (IsMarked(mountain.Name) && mountain.Continent != "A1") {
                AddAt(entry, "only an Asia I name may end in \"#\"");
            }
            CheckChoices(entry, continents_[row]);
            if (mountain.Elevation <= 0 || mountain.ElevationFt <= mountain.Elevation) {
                AddAt(entry, "elevation " + std::to_string(mountain.Elevation) + " m / " +
                                 std::to_string(mountain.ElevationFt) +
                                 " ft: metres must be above 0 and feet above metres");
            }
        }
    }

    void CheckChoices(const TEntry& entry, const TContinentData& list) {
        const TMountain& mountain = *entry.Mountain;
        if (!mountain.Region.empty() && !Contains(list.Regions, mountain.Region)) {
            AddAt(entry, "range/region " + Quoted(mountain.Region) + " is not in " +
                             ChoiceFileName("regions", list.Code));
        }
        for (const std::string& country : mountain.Countries) {
            if (country.empty()) {
                AddAt(entry, "an empty country (columns 91 on, separated by \", \")");
            } else if (!Contains(list.Countries, country)) {
                AddAt(entry, "country " + Quoted(country) + " is not in " +
                                 ChoiceFileName("countries", list.Code));
            }
        }
    }

    // The mountains of a list as the quiz takes them: the world list leaves out a marked
    // Asia I line, because Asia II holds the same mountain.
    std::vector<TEntry> List(const std::string& code) const {
        std::vector<TEntry> list;
        for (size_t i = 0; i < mountains_.size(); ++i) {
            const TMountain& mountain = mountains_[i];
            const bool known = ContinentIndex(mountain.Continent) >= 0;
            if (code == WorldCode ? known && !IsMarked(mountain.Name)
                                  : mountain.Continent == code) {
                list.push_back(Entry(i));
            }
        }
        return list;
    }

    void CheckLists() {
        for (size_t n = 0; n < LimitLineCount; ++n) {
            const std::string code = RowCode(n);
            const std::vector<TEntry> list = List(code);
            if (list.size() < MinimumListSize) {
                Add(MountainsFile, 0,
                    ListName(code) + " holds " + std::to_string(list.size()) +
                        " mountains, fewer than " + std::to_string(MinimumListSize));
            }
            std::map<std::string, TEntry> seen;
            for (const TEntry& entry : list) {
                const auto [first, fresh] = seen.emplace(Unmarked(entry.Mountain->Name), entry);
                // A name twice in one continent list is told once, for that list.
                const bool sameList =
                    first->second.Mountain->Continent == entry.Mountain->Continent;
                if (!fresh && (code != WorldCode || !sameList)) {
                    AddAt(entry, "stands twice in " + ListName(code) + " (also line " +
                                     std::to_string(first->second.Line) + ")");
                }
            }
        }
    }

    void CheckMarkedLines() {
        const std::vector<TEntry> asia2 = List("A2");
        for (const TEntry& entry : List("A1")) {
            const TMountain& mountain = *entry.Mountain;
            if (!IsMarked(mountain.Name)) {
                continue;
            }
            const std::string name = Unmarked(mountain.Name);
            const auto twin = std::find_if(asia2.begin(), asia2.end(), [&](const TEntry& other) {
                return other.Mountain->Name == name;
            });
            if (twin == asia2.end()) {
                AddAt(entry, "marked with \"#\", but Asia II has no " + Quoted(name));
                continue;
            }
            const TMountain& other = *twin->Mountain;
            if (other.Elevation != mountain.Elevation ||
                other.ElevationFt != mountain.ElevationFt || other.Region != mountain.Region ||
                other.Countries != mountain.Countries) {
                AddAt(entry, "differs from its Asia II line " + std::to_string(twin->Line) +
                                 " in elevation, range/region or countries");
            }
        }
    }

    // The ten classes of a list: class 1 is (L0, L1], class k+1 is (Lk, Lk+1], class 10 above L9.
    void CheckLimits() {
        for (size_t n = 0; n < LimitLineCount && n < limitLines_.size(); ++n) {
            if (shortLimitRows_.count(static_cast<int>(n))) {
                continue;
            }
            const std::string code = RowCode(n);
            const TLimits& limits = n < ContinentCount ? continents_[n].Limits : worldLimits_;
            CheckSpread(code, limits, limitLines_[n]);
        }
    }

    void CheckSpread(const std::string& code, const TLimits& limits, int line) {
        if (!std::is_sorted(limits.begin(), limits.end(), std::less_equal<>())) {
            Add(LimitsFile, line, "limits of " + ListName(code) + " do not ascend");
            return;
        }
        const std::vector<TEntry> list = List(code);
        std::array<size_t, LimitCount> classes{};
        for (const TEntry& entry : list) {
            const int32_t elevation = entry.Mountain->Elevation;
            if (elevation <= limits[0]) {
                AddAt(entry, "at or below limit 0 (" + std::to_string(limits[0]) + ") of " +
                                 ListName(code) + ", limits.txt line " + std::to_string(line));
                continue;
            }
            const auto above = std::lower_bound(limits.begin() + 1, limits.end(), elevation);
            ++classes[above - limits.begin() - 1];
        }
        for (int k = 0; k < LimitCount; ++k) {
            const std::string name = "class " + std::to_string(k + 1) + " of " + ListName(code);
            if (classes[k] == 0 && list.size() >= FullSpreadSize) {
                Add(LimitsFile, line, name + " is empty");
            }
            if (classes[k] * 4 > list.size()) {
                Add(LimitsFile, line,
                    name + " holds " + std::to_string(classes[k]) + " of " +
                        std::to_string(list.size()) + " mountains, more than a quarter");
            }
        }
    }

    std::string folder_;
    std::vector<TDataProblem> problems_;
    std::map<std::string, std::vector<std::string>> text_;
    std::vector<int> limitLines_;
    std::set<int> shortLimitRows_;
    TMountains mountains_;
    std::vector<int> sourceLines_;
    TAllContinentData continents_;
    TLimits worldLimits_{};
};

}  // namespace

std::string FormatProblem(const TDataProblem& problem) {
    std::string text = problem.File + ":";
    if (problem.Line > 0) {
        text += std::to_string(problem.Line) + ":";
    }
    return text + " " + problem.Message;
}

std::vector<TDataProblem> CheckDataFolder(const std::string& folder) {
    return TChecker(folder).Run();
}
