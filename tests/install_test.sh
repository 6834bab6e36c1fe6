#!/usr/bin/env bash
# Installs the built program into a prefix of its own and starts it the ways users do: from the
# desktop entry's folder, from a folder without data/, on a terminal without a display.
# Usage: install_test.sh BUILD_FOLDER
set -uo pipefail

build="$1"
work="$(mktemp -d /dev/shm/altiquest-install.XXXXXX)"
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
failures=0

fail() {
    echo "FAILED: $*"
    failures=$((failures + 1))
}

# Runs a command, expecting an exit code; the output is kept in $work/out.
expect_exit() {
    local expected="$1"
    shift
    "$@" >"$work/out" 2>&1
    local code=$?
    if [ "$code" -ne "$expected" ]; then
        fail "$* exited $code, expected $expected:"
        cat "$work/out"
    fi
}

expect_output() {
    if ! grep -q -- "$1" "$work/out"; then
        fail "expected \"$1\" in the output:"
        cat "$work/out"
    fi
}

expect_exit 0 cmake --install "$build" --prefix "$prefix"
program="$prefix/bin/altiquest"
entry="$prefix/share/applications/org.altiquest.Altiquest.desktop"
metainfo="$prefix/share/metainfo/org.altiquest.Altiquest.metainfo.xml"
for file in "$program" "$entry" "$metainfo" "$prefix/share/altiquest/data/mountains.txt" \
    "$prefix/share/icons/hicolor/scalable/apps/org.altiquest.Altiquest.svg"; do
    [ -e "$file" ] || fail "not installed: $file"
done

expect_exit 0 desktop-file-validate "$entry"
[ -s "$work/out" ] && fail "desktop-file-validate complains:" && cat "$work/out"
expect_exit 0 appstreamcli validate --no-net "$metainfo"
# The metainfo shows every picture of the repository's docs/ folder, and only those.
docs="$(cd "$(dirname "${BASH_SOURCE[0]}")/../docs" && pwd)"
listed="$(grep -o '<image>[^<]*</image>' "$metainfo" | sed -E 's|.*/([^/]*)</image>|\1|' | sort)"
shipped="$(cd "$docs" && ls -1 -- *.png | sort)"
[ "$listed" = "$shipped" ] || fail "the metainfo's screenshots are not those of $docs:" \
    "$(diff <(echo "$shipped") <(echo "$listed"))"

# The entry points at the installed program and at the folder that holds data/.
grep -qx "Exec=$program" "$entry" || fail "Exec is not $program"
grep -qx "Path=$prefix/share/altiquest" "$entry" || fail "Path is not $prefix/share/altiquest"
grep -qx "Icon=org.altiquest.Altiquest" "$entry" || fail "Icon is not the installed one"

nodata="$work/elsewhere"
mkdir -p "$nodata"
cd "$nodata" || exit 1
noscreen=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)

expect_exit 0 "${noscreen[@]}" "$program" --version
expect_output "Altiquest [0-9]"
expect_exit 0 "${noscreen[@]}" "$program" --help
expect_output "--check-data"
expect_exit 0 "${noscreen[@]}" "$program" --check-data
expect_output "share/altiquest/data: no problems"
expect_exit 1 "${noscreen[@]}" "$program"
[ "$(wc -l <"$work/out")" -eq 1 ] || fail "the message without a display is not one line"
expect_output "needs a graphical session"
expect_exit 1 "${noscreen[@]}" "$program" --no-such-option
expect_output "no-such-option"

# A broken copy of the data: each problem with its file and line.
cp -r "$prefix/share/altiquest/data" "$nodata/mine"
sed -i '3s/.*/7000, 7100, 7200, 7300, 7400, 7500, 7600, 7700, 7800, 7750/' "$nodata/mine/limits.txt"
pennine=$(grep -n -x 'Pennine Alps' "$nodata/mine/regions_eu.txt" | cut -d: -f1)
printf 'Pennine Alps\n' >>"$nodata/mine/regions_eu.txt"
expect_exit 1 "${noscreen[@]}" "$program" --check-data mine
expect_output "^mine/limits.txt:3: limits of list A2 do not ascend$"
expect_output "^mine/regions_eu.txt:[0-9]*: \"Pennine Alps\" stands twice (also line $pennine)$"
expect_output "^mine/regions_eu.txt: 1 problem$"
expect_output "^mine: 2 problems in all$"

# A folder of one's own: checked with --data as with --check-data FOLDER; a file or a missing
# folder is refused before the window opens.
expect_exit 1 "${noscreen[@]}" "$program" --data mine --check-data
expect_output "^mine/limits.txt:3: limits of list A2 do not ascend$"
expect_exit 1 "${noscreen[@]}" "$program" --check-data mine/limits.txt
expect_output "^mine/limits.txt: not a folder$"
expect_exit 1 env QT_QPA_PLATFORM=offscreen "$program" --data mine/limits.txt
expect_output "^altiquest: mine/limits.txt: not a folder$"
expect_exit 1 env QT_QPA_PLATFORM=offscreen "$program" --data nowhere
expect_output "^altiquest: nowhere: no such folder$"
QT_QPA_PLATFORM=offscreen timeout 3 "$program" --data mine >"$work/out" 2>&1
[ $? -eq 124 ] || { fail "the window with --data mine did not keep running:"; cat "$work/out"; }

# A data/ folder without the mountains, of another program or empty, is passed over.
mkdir -p "$nodata/other/data"
cd "$nodata/other" || exit 1
expect_exit 0 "${noscreen[@]}" "$program" --check-data
expect_output "share/altiquest/data: no problems"
cd "$nodata" || exit 1

# The window comes up offscreen, with no message box before it, both from a folder without
# data/ and from the entry's folder (that it finds the data there is shown by --check-data
# above, which looks the folder up the same way). ALTIQUEST_QUIT_WHEN_SHOWN ends the program
# once the window is on the screen; the timeout only catches a start that hangs.
for folder in "$nodata" "$prefix/share/altiquest"; do
    cd "$folder" || exit 1
    ALTIQUEST_QUIT_WHEN_SHOWN=1 QT_QPA_PLATFORM=offscreen timeout 30 "$program" >"$work/out" 2>&1
    code=$?
    [ "$code" -eq 0 ] || { fail "the window started in $folder ended with $code:"; cat "$work/out"; }
done

if [ "$failures" -ne 0 ]; then
    echo "$failures failures"
    exit 1
fi
echo "installed into $prefix: all good"
