#!/usr/bin/env bash
# Runs start-up and one short quiz of each kind (memcheck_tests), and the guard's death-style
# test, under valgrind memcheck; any memory error or definite leak in our code fails the run.
# Builds ./build first when needed.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

if ! command -v valgrind >/dev/null; then
    sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        sudo="sudo"
    fi
    echo "Installing: valgrind"
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y valgrind
fi
if [ ! -x "$root/build/tests/memcheck_tests" ] || [ ! -x "$root/build/tests/toolkit_tests" ]; then
    source "$root/scripts/setup.sh"
fi

cd "$root"
export QT_QPA_PLATFORM=offscreen
memcheck=(valgrind --tool=memcheck --error-exitcode=99 --leak-check=full
    --show-leak-kinds=definite --errors-for-leak-kinds=definite --track-origins=yes
    --num-callers=40 --suppressions="$root/tests/sanitizers/qt.supp")

echo "memcheck: start-up and a short quiz of each kind"
"${memcheck[@]}" "$root/build/tests/memcheck_tests"
echo "memcheck: the guard, whose report may end the program"
"${memcheck[@]}" "$root/build/tests/toolkit_tests" --gtest_filter='Guard.*'
echo "memcheck: clean"
