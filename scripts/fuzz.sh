#!/usr/bin/env bash
# Builds the fuzz targets of the data readers (CMake option ALTIQUEST_FUZZ: clang-14 libFuzzer
# with AddressSanitizer and UndefinedBehaviorSanitizer) into ./build-fuzz and runs each of them
# for SECONDS (default 60). Fails on a crash, a unit slower than 1 s, more than 2 GB of memory,
# or an exception other than the readers' own.
# Usage: scripts/fuzz.sh [SECONDS]
set -euo pipefail

seconds="${1:-60}"
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
install_packages clang-14 libclang-rt-14-dev

# Binaries beside the other build folders; corpora and the scratch files of the targets on the
# RAM disk.
build="$root/build-fuzz"
work_base=/dev/shm
[ -d "$work_base" ] || work_base="${TMPDIR:-/tmp}"
work="$(mktemp -d "$work_base/altiquest_fuzz.XXXXXX")"
trap 'rm -rf "$work"' EXIT
export ALTIQUEST_FUZZ_SCRATCH="$work/scratch"
mkdir -p "$ALTIQUEST_FUZZ_SCRATCH"

echo "Building the fuzz targets into $build"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
    -DALTIQUEST_FUZZ=ON -DALTIQUEST_TESTS=OFF >/dev/null
build_targets --target fuzzers
mapfile -t targets <"$build/fuzz/targets.txt"

# Seeds: the shipped files, the mountain list and the world map also in pieces, a small map of
# two neighbours, and the regression inputs of the tests.
seeds="$work/seeds"
mkdir -p "$seeds/mountains" "$seeds/continents" "$seeds/locations" "$seeds/worldmap" \
    "$seeds/countrycodes"
cp "$root/data/mountains.txt" "$seeds/mountains/shipped"
split -l 10 "$root/data/mountains.txt" "$seeds/mountains/piece_"
{
    printf '\x0F'
    first=1
    for name in countries_af regions_af countries_a1 regions_a1 countries_a2 regions_a2 \
        countries_au regions_au countries_eu regions_eu countries_na regions_na countries_sa \
        regions_sa limits; do
        ((first)) || printf '\x1E'
        first=0
        cat "$root/data/$name.txt"
    done
} >"$seeds/continents/shipped"
cp "$root/data/locations.txt" "$seeds/locations/shipped" 2>/dev/null || true
printf '# name\tlatitude\tlongitude\nMount Everest\t27.9881\t86.9250\nAconcagua\t-32.6532\t-70.0109\n' \
    >"$seeds/locations/small"
cp "$root/data/countrycodes.txt" "$seeds/countrycodes/shipped"
cp "$root/data/mapcountrycodes.txt" "$seeds/countrycodes/shipped_map"
cp "$root/data/worldmap.txt" "$seeds/worldmap/shipped"
split -l 100 "$root/data/worldmap.txt" "$seeds/worldmap/piece_"
printf 'A\tgE??gE\nA\tgEgEfE??fEgE?\nA\tgE?gE??gEfE?\nC\tLeft\t1 2\nC\tRight\t3 -1\n' \
    >"$seeds/worldmap/neighbours"

status=0
for target in "${targets[@]}"; do
    corpus="$work/corpus_$target"
    artifacts="$work/artifacts_$target"
    mkdir -p "$corpus" "$artifacts" "$seeds/$target"
    cp "$root/tests/fixtures/$target"/* "$seeds/$target/" 2>/dev/null || true
    dict=()
    [ -f "$root/fuzz/$target.dict" ] && dict=(-dict="$root/fuzz/$target.dict")
    echo "=== $target: fuzzing for $seconds s"
    if ! "$build/fuzz/${target}_fuzz" "$corpus" "$seeds/$target" \
        "${dict[@]}" -max_total_time="$seconds" -timeout=1 \
        -rss_limit_mb=2048 -malloc_limit_mb=2048 -max_len=65536 -print_final_stats=1 \
        -artifact_prefix="$artifacts/" 2>"$work/$target.log"; then
        status=1
        tail -n 60 "$work/$target.log"
        keep="$root/build-fuzz/artifacts_$target"
        mkdir -p "$keep"
        cp "$artifacts"/* "$keep/" 2>/dev/null || true
        echo "FAILED: $target; the inputs are kept in $keep (add them to tests/fixtures/$target)"
    else
        grep -E "^stat::(number_of_executed_units|peak_rss_mb)|cov:" "$work/$target.log" | tail -n 3
        echo "passed: $target"
    fi
done
exit "$status"
