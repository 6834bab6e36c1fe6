#!/usr/bin/env bash
# Builds the benchmarks optimised into ./build-bench and runs each of them; every benchmark
# prints its ratios against the floor it measured in the same run.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
packages=(cmake g++ make qt6-base-dev libbenchmark-dev)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
        missing+=("$package")
done
if ((${#missing[@]})); then
    sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        sudo="sudo"
    fi
    echo "Installing: ${missing[*]}"
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "${missing[@]}"
fi

build="$root/build-bench"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DALTIQUEST_BENCH=ON -DALTIQUEST_TESTS=OFF
cmake --build "$build" --parallel "$(nproc)"

shopt -s nullglob
status=0
for bench in "$build"/bench/*_bench; do
    [ -x "$bench" ] || continue
    echo "=== $(basename "$bench")"
    "$bench" "$@" || status=1
done
exit "$status"
