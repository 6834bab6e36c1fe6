// The file readers beside a plain std::getline loop over the same files, in the same process.
// Prints, after Google Benchmark's own table, the ratio reader/loop of each pair and the peak
// live heap of the mountain reader against the file size.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "bench/heap_counter.h"
#include "mountaindata/continents.h"
#include "mountaindata/mountains.h"

namespace {

namespace fs = std::filesystem;

// --- Generated data files.

const std::vector<std::string> NameWords = {
    "Mont", "Pic",   "Cerro",    "Nevado", "Piz",  "Monte",   "Gora", "Đỉnh",
    "Pico", "Grand", "Aiguille", "Dôme",   "Höhe", "Śnieżka", "Tête", "Kang",
    "Jbel", "Ojos",  "Volcán",   "Hoàng",  "Ngọc", "Ślęża",   "Ríos", "Zugspitze"};
const std::vector<std::string> RegionWords = {
    "Alps",  "Andes", "Cordillera", "Himalaya", "Pyrénées",  "Karakoram", "Tatra",
    "Rocky", "Range", "Hoàng Liên", "Sierra",   "Mountains", "Plateau",   "Massif"};
const std::vector<std::string> CountryNames = {
    "France",    "Italy",    "Switzerland",   "Österreich", "España",   "Perú",   "México",
    "Türkiye",   "Việt Nam", "Côte d'Ivoire", "China",      "Nepal",    "Bhutan", "Chile",
    "Argentina", "Bolivia",  "Polska",        "Česko",      "São Tomé", "Réunion"};
const std::vector<std::string> Codes = {"AF", "A1", "A2", "AU", "EU", "NA", "SA"};

// Counts code points in UTF-8 text by skipping continuation bytes, those of the form 10xxxxxx.
// "Höhe" is five bytes but four columns, so padding by size() would leave rows with accented
// letters too short.
size_t Columns(const std::string& text) {
    size_t n = 0;
    for (unsigned char b : text) {
        n += (b & 0xC0) != 0x80;
    }
    return n;
}

// Brings the text to exactly width columns, so the result can hold more bytes than that. Text that
// is too wide must contain a space to be cut at. With the present pools nothing is cut: three
// times the longest name word, "Zugspitze", takes 3 * 9 + 2 = 29 of the 30 columns.
std::string Padded(std::string text, size_t width) {
    size_t used = Columns(text);
    while (used > width) {  // cut whole words off the end until it fits
        text.resize(text.rfind(' '));
        used = Columns(text);
    }
    return text + std::string(width - used, ' ');
}

// Words are drawn with replacement, so one may occur twice in a text. A count of zero gives an
// empty string and leaves the generator untouched.
std::string Words(std::mt19937& random, const std::vector<std::string>& pool, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += (i ? " " : "") + pool[random() % pool.size()];
    }
    return text;
}

// Builds one fixed-width row, counted in columns from 0: name at 0, metres at 30, feet at 40,
// region at 50, the two-letter code at 80, countries from 90. Both number formats fill 20 columns,
// so the region starts at the same place with or without feet.
std::string MountainLine(std::mt19937& random) {
    const int metres = 500 + static_cast<int>(random() % 8300);
    char numbers[32];
    // About one row in four carries feet as well. Adding 0.5 before the cast rounds to the nearest
    // foot: 1000 m gives 3280.84 + 0.5 = 3281.34, hence 3281. The highest value, 8799 m, still
    // fits the five digits.
    if (random() % 4 == 0) {
        std::snprintf(numbers, sizeof numbers, "%4d      %5d     ", metres,
                      static_cast<int>(metres * 3.28084 + 0.5));
    } else {
        std::snprintf(numbers, sizeof numbers, "%4d                ", metres);
    }
    std::string countries;
    const int count = 1 + static_cast<int>(random() % 4);
    for (int i = 0; i < count; ++i) {
        countries += (i ? ", " : "") + CountryNames[random() % CountryNames.size()];
    }
    return Padded(Words(random, NameWords, 3), 30) + numbers +
           Padded(Words(random, RegionWords, 2), 30) + Codes[random() % Codes.size()] +
           std::string(8, ' ') + countries;
}

void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Prefers the memory-backed /dev/shm, which keeps disk speed out of the timings. The random number
// keeps the folders of separate runs apart. The caller has to remove the folder, which main does
// at its end.
fs::path MakeFolder(const std::string& name) {
    const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    const fs::path folder =
        base / ("altiquest_bench_" + std::to_string(std::random_device()()) + "_" + name);
    fs::create_directories(folder);
    return folder;
}

// The line count is also the seed, so a given size gets the same contents in each run of the same
// build. Every fiftieth line, starting with the first, begins with "# " instead of holding a
// mountain: 200 of 10,000 lines.
fs::path MountainFolder(size_t lines) {
    const fs::path folder = MakeFolder("mountains_" + std::to_string(lines));
    std::mt19937 random(static_cast<unsigned>(lines));
    std::string bytes;
    for (size_t i = 0; i < lines; ++i) {
        bytes += i % 50 == 0 ? "# " + Words(random, NameWords, 4) : MountainLine(random);
        bytes += '\n';
    }
    WriteFile(folder / "mountains.txt", bytes);
    return folder;
}

fs::path LongLineFolder(size_t countries) {
    const fs::path folder = MakeFolder("longline_" + std::to_string(countries));
    std::mt19937 random(7);
    std::string line = MountainLine(random);
    line.resize(line.find("        ", 82) + 8);
    // Going through the names in turn makes the length predictable: the twenty names take 151
    // bytes and their separators 40, so a country costs 9.55 bytes on average.
    for (size_t i = 0; i < countries; ++i) {
        line += (i ? ", " : "") + CountryNames[i % CountryNames.size()];
    }
    WriteFile(folder / "mountains.txt", line + "\n");
    return folder;
}

// Writes fifteen files: countries and regions for each of the seven lower-case codes, and
// limits.txt with eight equal rows of ten values from 1000 to 5500 in steps of 500.
fs::path ContinentFolder(size_t linesPerList) {
    const fs::path folder = MakeFolder("continents_" + std::to_string(linesPerList));
    std::mt19937 random(11);
    for (const std::string code : {"af", "a1", "a2", "au", "eu", "na", "sa"}) {
        std::string countries;
        std::string regions;
        for (size_t i = 0; i < linesPerList; ++i) {
            countries += CountryNames[random() % CountryNames.size()] + "\n";
            regions += Words(random, RegionWords, 3) + "\n";
        }
        WriteFile(folder / ("countries_" + code + ".txt"), countries);
        WriteFile(folder / ("regions_" + code + ".txt"), regions);
    }
    std::string limits;
    for (int row = 0; row < 8; ++row) {
        for (int k = 0; k < 10; ++k) {
            limits += (k ? ", " : "") + std::to_string(1000 + 500 * k);
        }
        limits += "\n";
    }
    WriteFile(folder / "limits.txt", limits);
    return folder;
}

// The floor: every line of the files read into one reused string.
size_t GetlineLoop(const std::vector<fs::path>& files) {
    size_t bytes = 0;
    std::string line;
    for (const fs::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        while (std::getline(in, line)) {
            bytes += line.size();
        }
    }
    return bytes;
}

// Takes the folder as it is at the moment of the call, so the files must be written before. The
// order of the entries is unspecified, which does not matter to a loop that only sums line
// lengths.
std::vector<fs::path> FilesOf(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        files.push_back(entry.path());
    }
    return files;
}

// --- Ratios printed after the run.

std::map<std::string, double> realTimes;

// Stores the real time of each finished run under its benchmark name, then lets the base class
// print the usual table. The times are in the unit of the benchmark; all are registered in
// milliseconds, so they can be divided and added directly.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            realTimes[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

TMountains benchTable;
TAllContinentData benchContinents;
TLimits benchWorld{};

// The name is the common prefix of the "/reader", "/getline" and, for mountains, "/table" timings.
// The target is the highest accepted ratio of reader to loop.
struct Pair {
    std::string name;
    double target;
};
std::vector<Pair> pairs;

// read() fills what release() then frees outside the timed part: freeing the table is no part
// of reading it.
void AddPair(const std::string& name, const std::vector<fs::path>& files,
             const std::function<void()>& read, const std::function<void()>& release,
             double target) {
    // Registering only stores the function, which runs later from RunSpecifiedBenchmarks. The
    // lambda therefore captures copies, because the parameters of AddPair are gone by then.
    benchmark::RegisterBenchmark((name + "/reader").c_str(), [read,
                                                              release](benchmark::State& state) {
        for (auto _ : state) {
            read();
            state.PauseTiming();
            release();
            state.ResumeTiming();
        }
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((name + "/getline").c_str(), [files](benchmark::State& state) {
        for (auto _ : state) {
            benchmark::DoNotOptimize(GetlineLoop(files));
        }
    })->Unit(benchmark::kMillisecond);
    pairs.push_back({name, target});
}

// A second floor for the mountain reader: building the same table (same strings, exact
// capacities) from records already in memory, the part of reading no parser can avoid.
TMountains tableSource;
TMountains tableCopy;

void AddTableFloor(const std::string& name, const fs::path& folder) {
    benchmark::RegisterBenchmark((name + "/table").c_str(), [folder](benchmark::State& state) {
        // Filled before the loop, so the reading is not timed. The library may call this function
        // several times while it looks for an iteration count; the swap at the end leaves each
        // call an empty source to start from.
        ReadMountains(tableSource, folder.string());
        for (auto _ : state) {
            tableCopy.reserve(tableSource.size());
            for (const TMountain& m : tableSource) {
                // The reserve above has room for all rows, so emplace_back does not move the table
                // and no growth is timed.
                TMountain& copy = tableCopy.emplace_back();
                copy.Name.assign(m.Name);
                copy.Elevation = m.Elevation;
                copy.ElevationFt = m.ElevationFt;
                copy.Region.assign(m.Region);
                copy.Continent.assign(m.Continent);
                copy.Countries.reserve(m.Countries.size());
                for (const std::string& c : m.Countries) {
                    copy.Countries.emplace_back(c);
                }
            }
            benchmark::DoNotOptimize(tableCopy.data());
            state.PauseTiming();
            // Swapping with a temporary gives the memory back. A clear() would keep the capacity,
            // and the next round would no longer pay for allocating the rows.
            TMountains().swap(tableCopy);
            state.ResumeTiming();
        }
        TMountains().swap(tableSource);
    })->Unit(benchmark::kMillisecond);
}

struct MemoryFigure {
    std::string name;
    double perFileByte;
    double allocationsPerLine;
};

// The starting values are taken before the read, so memory already held does not count. The table
// lives until the return, so the peak covers it together with whatever the reader holds meanwhile.
// A perFileByte of 3.0 means that the heap grew by three bytes per byte of file. The lines
// starting with "# " count as lines too.
MemoryFigure MeasureMountainMemory(const std::string& name, const fs::path& folder, size_t lines) {
    TMountains table;
    const size_t before = LiveHeapBytes();
    const size_t calls = HeapAllocations();
    RestartHeapPeak();
    ReadMountains(table, folder.string());
    const double fileSize = static_cast<double>(fs::file_size(folder / "mountains.txt"));
    return {name, static_cast<double>(PeakHeapBytes() - before) / fileSize,
            static_cast<double>(HeapAllocations() - calls) / static_cast<double>(lines)};
}

// Times a single call on a clock that never goes backwards, without repetition or averaging.
double SecondsOf(const std::function<void()>& run) {
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

// Works in a fixed order: write the folders, register the benchmarks, run them, print the ratios
// from the collected times, then delete the folders. Initialize comes first and takes the
// library's own flags out of argv.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    std::vector<fs::path> folders;
    std::vector<MemoryFigure> memory;

    for (size_t lines : {size_t{10'000}, size_t{100'000}, size_t{1'000'000}}) {
        const fs::path folder = MountainFolder(lines);
        folders.push_back(folder);
        const std::string name = "mountains_" + std::to_string(lines);
        AddPair(
            name, {folder / "mountains.txt"},
            [folder]() {
                ReadMountains(benchTable, folder.string());
                benchmark::DoNotOptimize(benchTable.data());
            },
            []() { TMountains().swap(benchTable); }, 2.5);
        AddTableFloor(name, folder);
        // Measured at once, while the shared benchmark tables are still empty, since no registered
        // function has run yet.
        memory.push_back(MeasureMountainMemory(name, folder, lines));
    }

    const fs::path continents = ContinentFolder(100'000);
    folders.push_back(continents);
    // Seven lists with two files of 100,000 lines each. The loop side also reads limits.txt, as
    // FilesOf returns the whole folder.
    AddPair(
        "continents_7x2x100000", FilesOf(continents),
        [continents]() {
            ReadContinentData(benchContinents, benchWorld, continents.string());
            benchmark::DoNotOptimize(benchContinents.data());
        },
        []() { benchContinents = TAllContinentData(); }, 2.0);

    RatioReporter reporter;
    // Fills realTimes through the reporter, so the ratios below have to come after it.
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\nRatio reader / getline loop over the same files:\n");
    for (const Pair& pair : pairs) {
        const double reader = realTimes[pair.name + "/reader"];
        const double loop = realTimes[pair.name + "/getline"];
        // A benchmark left out by a command-line filter has no entry, and operator[] then yields
        // 0. The check skips such a pair instead of dividing by zero.
        if (loop > 0) {
            std::printf("  %-26s %6.2f  (target <= %.1f)%s\n", pair.name.c_str(), reader / loop,
                        pair.target, reader / loop <= pair.target ? "" : "  MISSED");
        }
    }
    std::printf("\nMountain reader / (getline loop + building the same table from memory):\n");
    for (const Pair& pair : pairs) {
        // Only the mountain pairs have a table timing, so the continents are passed over here.
        // With reader 60 ms, loop 20 ms and table 20 ms the line shows 60 / 40 = 1.50, and 1.00
        // for the table alone.
        const auto table = realTimes.find(pair.name + "/table");
        if (table != realTimes.end()) {
            const double reader = realTimes[pair.name + "/reader"];
            const double loop = realTimes[pair.name + "/getline"];
            std::printf("  %-26s %6.2f  (table alone: %.2f times the loop)\n", pair.name.c_str(),
                        reader / (loop + table->second), table->second / loop);
        }
    }
    std::printf("\nMountain reader, peak live heap / file size, heap allocations per line:\n");
    for (const MemoryFigure& m : memory) {
        std::printf("  %-26s %6.2f  (target <= 3.0)%s   %5.2f allocations/line\n", m.name.c_str(),
                    m.perFileByte, m.perFileByte <= 3.0 ? "" : "  MISSED", m.allocationsPerLine);
    }

    std::printf("\nOne mountain line with very many countries (read once):\n");
    // Doubling the countries about doubles the bytes, so a reader time that grows much more than
    // twofold points to a cost that is not linear in the line length.
    for (size_t countries : {size_t{100'000}, size_t{200'000}}) {
        const fs::path folder = LongLineFolder(countries);
        folders.push_back(folder);
        const auto characters = fs::file_size(folder / "mountains.txt");
        TMountains table;
        const double reader = SecondsOf([&]() { ReadMountains(table, folder.string()); });
        const double loop = SecondsOf([&]() { GetlineLoop({folder / "mountains.txt"}); });
        // The target applies from 1,000,000 bytes on. At 9.55 bytes per country the first line has
        // about 955,000 bytes and is never marked; the second, with about 1,910,000, is judged.
        std::printf("  %7zu countries, %8ju bytes: reader %.4f s, getline %.4f s%s\n", countries,
                    static_cast<uintmax_t>(characters), reader, loop,
                    characters >= 1'000'000 && reader >= 0.1 ? "  MISSED (target < 0.1 s)" : "");
    }

    for (const fs::path& folder : folders) {
        // With an error code remove_all reports a failure there instead of throwing, so one folder
        // that cannot be deleted does not keep the others from being removed.
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    benchmark::Shutdown();
    return 0;
}
