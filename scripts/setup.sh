#!/usr/bin/env bash
# Helpers of the scripts here, which source this file: install missing Debian
# packages, and build into ./build, configuring it only the first time.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build"
# Parallel jobs of the builds and of ctest: ALTIQUEST_JOBS, or all processors.
jobs="${ALTIQUEST_JOBS:-$(nproc)}"

# What playing needs; the test suite and the screenshots add their own. The translations are
# built with Qt's Linguist tools (qt6-tools-dev, which brings qt6-l10n-tools); Qt's own dialog
# texts come from qt6-translations-l10n, the country names from ICU (libicu-dev).
play_packages=(cmake g++ make qt6-base-dev libqt6svg6 libqt6sql6-sqlite fonts-dejavu-core
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libicu-dev)
# What the test suite needs besides: GoogleTest; the validators the install test runs on the
# desktop entry and metainfo; the locales the thousands separator is tested in; Qt's private
# headers, through which the tests switch accessibility on to catch what a screen reader is told;
# SQLite's headers, through which a test follows every statement the store prepares.
test_packages=("${play_packages[@]}" libgtest-dev desktop-file-utils appstream locales-all
    qt6-base-private-dev libsqlite3-dev)

# Installs the given Debian packages that are not installed yet, with sudo when not root.
# ALTIQUEST_NO_INSTALL=1 skips this, for machines that get the packages by other means.
install_packages() {
    [ "${ALTIQUEST_NO_INSTALL:-0}" = 1 ] && return 0
    if ! command -v dpkg-query >/dev/null; then
        echo "No dpkg-query to look up the Debian packages $*; install them by other means" \
            "and set ALTIQUEST_NO_INSTALL=1" >&2
        return 1
    fi
    local missing=() package status
    for package in "$@"; do
        status="$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)"
        [ "$status" = "install ok installed" ] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "Missing packages: ${missing[*]}; install them as root, or set" \
                "ALTIQUEST_NO_INSTALL=1 when they come by other means" >&2
            return 1
        fi
        sudo=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
}

# Configures ./build when it is not configured yet, or when the tests setting must change.
# tests: ON or OFF; a folder configured with the tests serves for playing too.
configure_build() {
    local tests="$1" cache="$build/CMakeCache.txt"
    if [ -f "$cache" ]; then
        grep -q '^ALTIQUEST_TESTS:BOOL=ON$' "$cache" && return 0
        [ "$tests" = OFF ] && return 0
    fi
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DALTIQUEST_TESTS="$tests"
}

# Builds what is missing or changed; says nothing when nothing changed.
build_targets() {
    cmake --build "$build" --parallel "$jobs" "$@" |
        { grep -v -E '^\[ *[0-9]+%\] (Built target|Automatic (MOC|RCC|MOC and UIC) for target)' || true; }
}
