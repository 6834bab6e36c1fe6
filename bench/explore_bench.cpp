// Selecting a mountain in explore over the world's list of the shipped data, as a step in the
// table selects it (the map, the name and the facts follow) and the map and the table are
// painted again, beside the floor of a verdict's repaint: the map with the marks of a series,
// the asked mountain and the user's mark, painted again. Reports step, floor and ratio.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTableView>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "bench/step_and_floor.h"
#include "mountaindata/worldmap.h"
#include "ui/help/help.h"
#include "ui/main/montara.h"
#include "ui/map/mapview.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/forms.h"
#include "ui/toolkit/menuitem.h"

namespace {

constexpr int Width = 1152;
constexpr int Height = 440;

class SilentDialogs : public TDialogs {
public:
    void MessageBox(const std::string&, const std::string&, TMsgKind) override {}
    std::optional<std::string> InputBox(const std::string&, const std::string&,
                                        const std::string&) override {
        return std::nullopt;
    }
    bool ErrorBox(const std::string&) override { return true; }
};

// The window over the shipped data, exploring the world's mountains; beside it a map at the
// panel's size with a series of twenty marks and an asked mountain, as after a verdict.
struct TExploreBench {
    TExploreBench() {
        home = "/dev/shm/altiquest_explore_bench_" + std::to_string(getpid());
        for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"}) {
            qputenv(name, QByteArray::fromStdString(home.string()));
        }
        SetDialogs(std::make_unique<SilentDialogs>());
        const auto previous = std::filesystem::current_path();
        std::filesystem::current_path(std::filesystem::path(ALTIQUEST_DATA_DIR).parent_path());
        CreateForm(fMontara);
        fHelp = new TfHelp();
        std::filesystem::current_path(previous);
        fMontara->resize(Width, 725);
        fMontara->show();
        fMontara->mOptionsListAll->Action()->trigger();
        fMontara->mQuizExplore->Action()->trigger();
        fMontara->tvMountains->setFocus();
        QApplication::processEvents();

        TWorldMap map;
        ReadWorldMap(map, ALTIQUEST_DATA_DIR);
        verdict.resize(Width, Height);
        verdict.SetWorldMap(std::move(map));
        verdict.FrameWorld();
        for (int i = 0; i < 20; ++i) {
            verdict.AddSeriesMark({-40.0 + 5 * i, -170.0 + 17 * i}, i % 3 != 0);
        }
        verdict.SetPointing(true);
        verdict.show();
        verdict.setFocus();
        QApplication::processEvents();
        verdict.ShowAsked({27.9881, 86.925}, QStringLiteral("Mount Everest"), true);
    }
    ~TExploreBench() {
        delete fHelp;
        delete fMontara;
        std::filesystem::remove_all(home);
    }
    std::filesystem::path home;
    TMapView verdict;
    QImage image{Width, Height, QImage::Format_ARGB32_Premultiplied};
};

std::unique_ptr<TExploreBench> shared;

// The mountain `by` rows further on is selected in the table (by 1 as the arrow keys step, by
// 37 as a search or the map jumps and the table scrolls to the row), and `repaint` paints again
// what the selection changed; `verdict` paints the verdict's map again the same way.
void ExploreSelect(benchmark::State& state, int by, const std::function<void()>& repaint,
                   const std::function<void()>& verdict) {
    TExploreBench& bench = *shared;
    QTableView& table = *fMontara->tvMountains;
    const int rows = table.model()->rowCount();
    {
        QPainter warmUp(&bench.image);
        bench.verdict.Paint(warmUp);
        fMontara->pbMap->Paint(warmUp);
    }
    int row = 0;
    double step = 0;
    double floor = 0;
    for (auto _ : state) {
        row = (row + by) % rows;
        step += Seconds([&] {
            table.setCurrentIndex(table.model()->index(row, 0));
            repaint();
        });
        floor += Seconds(verdict);
    }
    if (fMontara->edName->text() != table.model()->index(row, 0).data().toString()) {
        state.SkipWithError("the mountain was not selected");
    }
    Report(state, step, floor);
}

// The map painted again as the verdict's floor paints it: the selection like for like.
void BM_ExploreSelect(benchmark::State& state) {
    ExploreSelect(
        state, 37,
        [] {
            QPainter painter(&shared->image);
            fMontara->pbMap->Paint(painter);
        },
        [] {
            QPainter painter(&shared->image);
            shared->verdict.Paint(painter);
        });
}

// The whole window as the platform paints it again (the map, the table's rows or, where it
// scrolled, its view, the name and the facts, through Qt's backing store), beside the verdict's
// map painted again the same way.
void ThroughThePlatform(benchmark::State& state, int by) {
    ExploreSelect(
        state, by, [] { QApplication::processEvents(); },
        [] {
            shared->verdict.update();
            QApplication::processEvents();
        });
}

void BM_ExploreWindowStep(benchmark::State& state) {
    ThroughThePlatform(state, 1);
}

void BM_ExploreWindowJump(benchmark::State& state) {
    ThroughThePlatform(state, 37);
}

}  // namespace

BENCHMARK(BM_ExploreSelect)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExploreWindowStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExploreWindowJump)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    return RunWidgetBenchmarks(argc, argv, shared);
}
