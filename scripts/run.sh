#!/usr/bin/env bash
# Builds what is missing or changed and starts Altiquest from the project root, where it finds
# ./data. Arguments go to the program (e.g. --help, --check-data FOLDER).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

install_packages "${play_packages[@]}"
configure_build OFF
build_targets --target altiquest
cd "$root"
exec "$build/app/altiquest" "$@"
