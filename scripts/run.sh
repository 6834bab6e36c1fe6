#!/usr/bin/env bash
# Sets up, builds and starts Altiquest from the project root, where it finds ./data.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
cd "$root"
exec "$root/build/app/altiquest" "$@"
