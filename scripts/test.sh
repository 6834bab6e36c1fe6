#!/usr/bin/env bash
# Builds everything and runs the whole test suite through CTest. Arguments go to ctest
# (e.g. -R DataCheck).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

# GoogleTest, and the validators the install test runs on the desktop entry and metainfo.
install_packages "${play_packages[@]}" libgtest-dev desktop-file-utils appstream
configure_build ON
build_targets
ctest --test-dir "$build" --output-on-failure --parallel "${ALTIQUEST_JOBS:-$(nproc)}" "$@"
