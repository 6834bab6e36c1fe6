#!/usr/bin/env bash
# Builds everything and runs the whole test suite through CTest. Arguments go to ctest
# (e.g. -R DataCheck).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

# GoogleTest; the validators the install test runs on the desktop entry and metainfo; the
# locales the thousands separator is tested in; Qt's private headers, through which the tests
# switch accessibility on to catch what a screen reader is told.
install_packages "${play_packages[@]}" libgtest-dev desktop-file-utils appstream locales-all \
    qt6-base-private-dev
configure_build ON
build_targets
ctest --test-dir "$build" --output-on-failure --parallel "${ALTIQUEST_JOBS:-$(nproc)}" "$@"
