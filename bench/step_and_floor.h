#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>

#include <chrono>
#include <functional>
#include <memory>

// Wall seconds of one run of the work.
inline double Seconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The step and its floor, each summed over the benchmark's rounds, per round and as a ratio.
inline void Report(benchmark::State& state, double step, double floor) {
    const double rounds = static_cast<double>(state.iterations());
    state.counters["step_us"] = 1e6 * step / rounds;
    state.counters["floor_us"] = 1e6 * floor / rounds;
    state.counters["ratio"] = floor > 0 ? step / floor : 0;
}

// The main of a benchmark over widgets: Qt on the offscreen platform, the objects its
// benchmarks share, then the benchmarks. The shared objects are made once Qt runs and are gone
// before QApplication is: a widget that outlived it would crash the program at its exit.
template <class TShared>
int RunWidgetBenchmarks(
    int argc, char** argv, std::unique_ptr<TShared>& shared,
    const std::function<void()>& beforeShared = [] {}) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    beforeShared();
    shared = std::make_unique<TShared>();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    shared.reset();
    return 0;
}
