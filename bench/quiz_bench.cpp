// Quiz setup and the question and answer steps of each kind, driven through the window's menu
// items and buttons over a large generated data folder, each beside the floor of doing its
// visible work directly on the same widgets (setting the texts, filling the lists with their
// items). Each benchmark reports step and floor per round and their ratio.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/bare_answer_table.h"
#include "bench/step_and_floor.h"
#include "ui/help/help.h"
#include "ui/main/montara.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/forms.h"
#include "ui/toolkit/menuitem.h"

namespace {

constexpr int TableSize = 100000;
constexpr int NamesPerList = 10000;  // countries and regions of each list
const char* const Codes[] = {"AF", "A1", "A2", "AU", "EU", "NA", "SA"};
const char* const Continents[] = {"Africa", "Asia",          "Asia",         "Australia",
                                  "Europe", "North America", "South America"};

std::string Pad(std::string text, size_t width) {
    text.resize(std::max(width, text.size()), ' ');
    return text;
}

std::string PadLeft(const std::string& text, size_t width) {
    return std::string(width > text.size() ? width - text.size() : 0, ' ') + text;
}

std::string Country(int list, int n) {
    return "Land " + std::string(Codes[list]) + " " + std::to_string(n);
}
std::string Region(int list, int n) {
    return "Range " + std::string(Codes[list]) + " " + std::to_string(n);
}

// The list code of each generated mountain, in table order.
std::vector<std::string>& TableCodes() {
    static std::vector<std::string> codes;
    return codes;
}

// Writes a data folder of TableSize mountains spread over the seven lists, each list with
// NamesPerList countries and regions.
void WriteDataFolder(const std::filesystem::path& root) {
    std::filesystem::create_directories(root / "data");
    std::mt19937 random(7);
    std::ofstream mountains(root / "data/mountains.txt", std::ios::binary);
    for (int i = 0; i < TableSize; ++i) {
        const int list = i % 7;
        TableCodes().push_back(Codes[list]);
        std::string countries = Country(list, static_cast<int>(random() % NamesPerList));
        for (unsigned extra = random() % 3; extra > 0; --extra) {
            countries += ", " + Country(list, static_cast<int>(random() % NamesPerList));
        }
        mountains << Pad("Peak " + std::to_string(i), 30)
                  << PadLeft(std::to_string(1000 + static_cast<int>(random() % 7800)), 4)
                  << std::string(16, ' ')
                  << Pad(Region(list, static_cast<int>(random() % NamesPerList)), 30) << Codes[list]
                  << std::string(8, ' ') << countries << '\n';
    }
    std::ofstream limits(root / "data/limits.txt", std::ios::binary);
    for (int line = 0; line < 8; ++line) {
        limits << "0, 1500, 2000, 2500, 3000, 3500, 4000, 5000, 6000, 7000\n";
    }
    for (int list = 0; list < 7; ++list) {
        std::string code = Codes[list];
        for (char& c : code) {
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        std::ofstream countries(root / ("data/countries_" + code + ".txt"), std::ios::binary);
        std::ofstream regions(root / ("data/regions_" + code + ".txt"), std::ios::binary);
        for (int n = 0; n < NamesPerList; ++n) {
            countries << Country(list, n) << '\n';
            regions << Region(list, n) << '\n';
        }
    }
    // Every summit somewhere on the shipped map, so that the window has its map features.
    std::ofstream locations(root / "data/locations.txt", std::ios::binary);
    for (int i = 0; i < TableSize; ++i) {
        locations << "Peak " << i << '\t' << -50 + i % 100 << '\t' << -170 + (7 * i) % 340 << '\n';
    }
    std::filesystem::copy_file(ALTIQUEST_DATA_DIR "/worldmap.txt", root / "data/worldmap.txt");
}

// Answers every message box at once.
class SilentDialogs : public TDialogs {
public:
    void MessageBox(const std::string&, const std::string&, TMsgKind) override {}
    std::optional<std::string> InputBox(const std::string&, const std::string&,
                                        const std::string&) override {
        return answer;
    }
    bool ErrorBox(const std::string& text) override {
        errors.push_back(text);
        return true;
    }
    std::optional<std::string> answer;
    std::vector<std::string> errors;
};

// The window over the generated folder, created once for all benchmarks.
struct TBenchWindow {
    TBenchWindow() {
        folder = "/dev/shm/altiquest_quiz_bench_" + std::to_string(getpid());
        WriteDataFolder(folder);
        // The window keeps its progress and settings in the user's folders: here the bench's.
        for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"}) {
            qputenv(name, QByteArray::fromStdString((folder / "home").string()));
        }
        const auto previous = std::filesystem::current_path();
        std::filesystem::current_path(folder);
        auto fake = std::make_unique<SilentDialogs>();
        dialogs = fake.get();
        SetDialogs(std::move(fake));
        CreateForm(fMontara);
        fHelp = new TfHelp();
        std::filesystem::current_path(previous);
        w = fMontara;
        bare = std::make_unique<TBareAnswerTable>(
            QString::fromStdString((folder / "bare.sqlite").string()));
        dialogs->answer = "2147483647";
        w->mOptionsQuestions->Action()->trigger();
    }
    ~TBenchWindow() {
        bare.reset();
        delete fHelp;
        delete fMontara;
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
    SilentDialogs* dialogs = nullptr;
    TfMontara* w = nullptr;
    std::unique_ptr<TBareAnswerTable> bare;
};

std::unique_ptr<TBenchWindow> shared;

TBenchWindow& Bench() {
    return *shared;
}

void Choose(TMenuItem* item) {
    item->Action()->trigger();
}

QStringList Items(const std::function<std::string(int, int)>& name, int list) {
    QStringList items;
    for (int n = 0; n < NamesPerList; ++n) {
        items << QString::fromStdString(name(list, n));
    }
    return items;
}

// --- The visible work, done directly.

void ResetWindow(TfMontara& w, const QString& title) {
    w.stTitle->setText(title);
    w.edName->clear();
    w.edEval->clear();
    w.edEval->setPalette(QPalette());
    w.laEval->setText(QStringLiteral("Evaluation:"));
    for (int row = 0; row < 4; ++row) {
        w.sgEval->item(row, 1)->setText(QString());
    }
    w.btQuestion->setText(QStringLiteral("Start"));
}

void FillCombo(QComboBox& combo, const QStringList& items) {
    combo.clear();
    combo.addItems(items);
    combo.setCurrentIndex(0);
}

void AskAndJudge(TfMontara& w, int question) {
    w.laEval->setText(QStringLiteral("Evaluation (%1/%2):").arg(question).arg(question + 1));
    w.edEval->clear();
    w.edRegion->clear();
    w.edName->setText(QStringLiteral("Peak %1").arg(question));
    w.btQuestion->setText(QStringLiteral("Answer"));
    w.edEval->setText(QStringLiteral("False! Correct answer = Range EU 1234"));
    QPalette palette = w.edEval->palette();
    palette.setColor(QPalette::Base, Qt::red);
    w.edEval->setPalette(palette);
    for (int row = 0; row < 4; ++row) {
        w.sgEval->item(row, 1)->setText(QStringLiteral("  %1").arg(question));
    }
    w.laFacts->setText(
        QStringLiteral("4,634 m (15,203 ft) - Range/region: Range EU 1234 - "
                       "Country: Country EU 12"));
    w.btQuestion->setText(QStringLiteral("Question"));
    // Every judged answer is stored durably: the least that takes is its row's bare INSERT.
    Bench().bare->Insert(question, QStringLiteral("Peak %1").arg(question),
                         QStringLiteral("between 4,200 and 4,500"),
                         QStringLiteral("between 4,500 and 4,800"), false);
}

// The least a setup must do besides its visible work: one pass over the table that takes the
// positions of the list's mountains.
size_t TakeList(const std::string& code, std::vector<int>& taken) {
    taken.clear();
    const std::vector<std::string>& codes = TableCodes();
    for (size_t i = 0; i < codes.size(); ++i) {
        if (code == "--" || codes[i] == code) {
            taken.push_back(static_cast<int>(i));
        }
    }
    return taken.size();
}

// --- Quiz setup over the 100k-mountain table.

void SetUpQuiz(benchmark::State& state, TMenuItem* TfMontara::*kind, TMenuItem* TfMontara::*list,
               const std::string& code, bool regions) {
    TfMontara& w = *Bench().w;
    Choose(w.mOptionsRegionSelection);
    Choose(w.*kind);
    const QStringList intervals = [&] {
        QStringList items;
        for (int i = 0; i < w.cobElevation->count(); ++i) {
            items << w.cobElevation->itemText(i);
        }
        return items;
    }();
    const QStringList regionItems = Items(Region, 4);
    const QString title = w.stTitle->text();
    std::vector<int> taken;
    taken.reserve(TableSize);
    double step = 0;
    double floor = 0;
    for (auto _ : state) {
        step += Seconds([&] { Choose(w.*list); });
        floor += Seconds([&] {
            benchmark::DoNotOptimize(TakeList(code, taken));
            ResetWindow(w, title);
            FillCombo(regions ? *w.cobRegion : *w.cobElevation, regions ? regionItems : intervals);
        });
    }
    Report(state, step, floor);
}

void BM_SetupElevationEurope(benchmark::State& state) {
    SetUpQuiz(state, &TfMontara::mQuizElevation, &TfMontara::moptionsListEU, "EU", false);
}
void BM_SetupElevationWorld(benchmark::State& state) {
    SetUpQuiz(state, &TfMontara::mQuizElevation, &TfMontara::mOptionsListAll, "--", false);
}
void BM_SetupRegionEurope(benchmark::State& state) {
    SetUpQuiz(state, &TfMontara::mQuizRegion, &TfMontara::moptionsListEU, "EU", true);
}

// --- One question and its answer, per kind.

struct TStepCase {
    TMenuItem* TfMontara::*kind;
    TMenuItem* TfMontara::*list;
    bool manual;
};

void QuestionAndAnswer(benchmark::State& state, const TStepCase& c,
                       const std::function<void(TfMontara&, int)>& floorExtra) {
    TfMontara& w = *Bench().w;
    Choose(c.manual ? w.mOptionsRegionManual : w.mOptionsRegionSelection);
    if (c.list) {
        Choose(w.mQuizElevation);  // the list items are locked while the continent quiz runs
        Choose(w.*c.list);
    }
    Choose(w.*c.kind);
    w.btQuestion->click();  // Start and the first question
    double step = 0;
    double floor = 0;
    int question = 0;
    for (auto _ : state) {
        if (++question % 2000 == 0) {
            // A fresh series before the unasked mountains grow scarce.
            state.PauseTiming();
            Choose(w.*c.kind);
            w.btQuestion->click();
            state.ResumeTiming();
        }
        step += Seconds([&] {
            w.btQuestion->click();  // the verdict
            w.btQuestion->click();  // the next question
        });
        floor += Seconds([&] {
            AskAndJudge(w, question);
            floorExtra(w, question);
        });
    }
    Report(state, step, floor);
    if (!Bench().dialogs->errors.empty()) {
        state.SkipWithError(Bench().dialogs->errors.back().c_str());
    }
}

void NoExtra(TfMontara&, int) {}

void BM_StepElevation(benchmark::State& state) {
    QuestionAndAnswer(state, {&TfMontara::mQuizElevation, &TfMontara::moptionsListEU, false},
                      NoExtra);
}

void BM_StepRegionListEurope(benchmark::State& state) {
    QuestionAndAnswer(state, {&TfMontara::mQuizRegion, &TfMontara::moptionsListEU, false}, NoExtra);
}

void BM_StepRegionTyped(benchmark::State& state) {
    QuestionAndAnswer(state, {&TfMontara::mQuizRegion, &TfMontara::moptionsListEU, true}, NoExtra);
}

// Over the whole world the region list is refilled when the continent of the mountain
// changes, which random draws over seven lists do six times in seven.
void BM_StepRegionListWorld(benchmark::State& state) {
    std::vector<QStringList> lists;
    for (int list = 0; list < 7; ++list) {
        lists.push_back(Items(Region, list));
    }
    std::mt19937 random(3);
    int shown = -1;
    QuestionAndAnswer(state, {&TfMontara::mQuizRegion, &TfMontara::mOptionsListAll, false},
                      [&](TfMontara& w, int) {
                          const int list = static_cast<int>(random() % 7);
                          if (list != shown) {
                              FillCombo(*w.cobRegion, lists[list]);
                              shown = list;
                          }
                      });
}

void BM_StepContinent(benchmark::State& state) {
    QuestionAndAnswer(state, {&TfMontara::mQuizContinent, nullptr, false},
                      [](TfMontara& w, int question) {
                          w.cobContinent->setCurrentIndex(question % w.cobContinent->count());
                      });
}

void BM_StepCountries(benchmark::State& state) {
    QuestionAndAnswer(state, {&TfMontara::mQuizCountries, &TfMontara::moptionsListEU, false},
                      [](TfMontara& w, int question) {
                          for (QCheckBox* box : {w.cbCountry1, w.cbCountry2, w.cbCountry3,
                                                 w.cbCountry4, w.cbCountry5}) {
                              // Each box shows its country and sizes itself to it.
                              box->setChecked(false);
                              box->setText(QStringLiteral(" Land EU %1").arg(question));
                              box->adjustSize();
                          }
                      });
}

}  // namespace

BENCHMARK(BM_SetupElevationEurope)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SetupElevationWorld)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SetupRegionEurope)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StepElevation)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StepRegionListEurope)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StepRegionTyped)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StepRegionListWorld)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StepContinent)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StepCountries)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    return RunWidgetBenchmarks(argc, argv, shared, [] { QApplication::setDoubleClickInterval(0); });
}
