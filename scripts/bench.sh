#!/usr/bin/env bash
# Builds the benchmarks optimised into ./build-bench and runs each of them; every benchmark
# prints its ratios against the floor it measured in the same run.
#   bench.sh [--brief] [NAME ...] [-- GOOGLE-BENCHMARK-OPTIONS ...]
# NAME runs only those benchmarks (e.g. quiz_bench). --brief runs each one once, as briefly as
# it allows, to show that it still builds, runs and ends well: its figures mean nothing. Any
# benchmark that fails, crashes or ends with another code than 0 fails the run.
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

brief=0
names=()
options=()
while (($#)); do
    case "$1" in
    --brief) brief=1 ;;
    --) shift; options+=("$@"); break ;;
    --*) options+=("$1") ;;
    *) names+=("$1") ;;
    esac
    shift
done
((brief)) && options+=(--benchmark_min_time=0.001)

install_packages "${play_packages[@]}" libbenchmark-dev

build="$root/build-bench"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DALTIQUEST_BENCH=ON -DALTIQUEST_TESTS=OFF
cmake --build "$build" --parallel "$jobs"

shopt -s nullglob
benches=()
if ((${#names[@]})); then
    for name in "${names[@]}"; do
        [ -x "$build/bench/$name" ] || { echo "No benchmark $name in $build/bench" >&2; exit 2; }
        benches+=("$build/bench/$name")
    done
else
    for bench in "$build"/bench/*_bench; do
        [ -x "$bench" ] && benches+=("$bench")
    done
fi

failed=()
for bench in "${benches[@]}"; do
    name="$(basename "$bench")"
    echo "=== $name"
    # startup_bench times whole processes and takes no benchmark options, only --brief; the
    # others are Google Benchmark programs.
    args=("${options[@]}")
    if [ "$name" = startup_bench ]; then
        args=()
        ((brief)) && args=(--brief)
    fi
    start=$SECONDS
    code=0
    "$bench" "${args[@]}" || code=$?
    ((brief)) && echo "--- $name: $((SECONDS - start)) s, exit code $code"
    ((code == 0)) || failed+=("$name (exit code $code)")
done
if ((${#failed[@]})); then
    echo "FAILED: ${failed[*]}" >&2
    exit 1
fi
