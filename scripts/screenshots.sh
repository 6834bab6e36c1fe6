#!/usr/bin/env bash
# Retakes the README's screenshots of the four quiz kinds into docs/, from the real program on
# a virtual X screen: each kind is chosen in the Quiz menu, then Start asks the first question.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

if [ -z "${ALTIQUEST_SCREEN:-}" ]; then
    install_packages "${play_packages[@]}" xvfb xauth imagemagick xdotool
    configure_build OFF
    build_targets --target altiquest
    exec env ALTIQUEST_SCREEN=1 xvfb-run -a -s "-screen 0 1600x1000x24" "$0" "$@"
fi

# --- From here on inside Xvfb.
cd "$root"
shots="$(mktemp -d /dev/shm/altiquest-shots.XXXXXX)"
"$build/app/altiquest" &
program=$!
trap 'kill "$program" 2>/dev/null || true; rm -rf "$shots"' EXIT

window="$(xdotool search --sync --onlyvisible --name '^Geography quiz' | head -n 1)"
sleep 1
eval "$(xdotool getwindowgeometry --shell "$window")"  # X, Y, WIDTH, HEIGHT

picture() {
    import -window "$window" "$1"
}

visible_windows() {
    xdotool search --onlyvisible --name '^Geography quiz' 2>/dev/null | wc -l
}

# True when the question came: the window changed and no message box opened (a click on
# another button, such as Cancel, would open one; it is closed again).
question_shown() {
    if [ "$(visible_windows)" -gt 1 ]; then
        xdotool key Return
        sleep 0.5
        return 1
    fi
    [ "$(compare -metric AE "$shots/before.png" "$shots/after.png" null: 2>&1 || true)" != "0" ]
}

# Quiz is the first menu of the bar, at the window's top left; its items 1-4 are the kinds,
# reached with the arrow keys, so neither the captions' widths nor mnemonics matter.
choose_quiz_kind() {
    xdotool mousemove --sync $((X + 20)) $((Y + 12)) click 1
    sleep 0.5
    xdotool key --delay 100 $(printf 'Down %.0s' $(seq "$1")) Return
    sleep 0.5
}

# The button sits at the window's bottom right; when a click there changes nothing, Tab moves
# the keyboard focus along the controls and Space presses the one it reaches.
press_start() {
    picture "$shots/before.png"
    xdotool mousemove --sync $((X + WIDTH - 55)) $((Y + HEIGHT - 16)) click 1
    sleep 0.5
    picture "$shots/after.png"
    local tabs
    for tabs in 1 2 3 4 5 6 7 8; do
        question_shown && return 0
        xdotool key Tab space
        sleep 0.5
        picture "$shots/after.png"
    done
    echo "screenshots: could not press Start" >&2
    return 1
}

mkdir -p "$root/docs"
kinds=(elevation region continent countries)
for k in 1 2 3 4; do
    choose_quiz_kind "$k"
    press_start
    xdotool mousemove $((X + WIDTH + 50)) $((Y + HEIGHT + 50))  # no hover highlight
    sleep 0.3
    picture "$root/docs/quiz-${kinds[k - 1]}.png"
    echo "docs/quiz-${kinds[k - 1]}.png"
done
