#!/usr/bin/env bash
# The game in a real window, under a virtual X display with a window manager: the caption, the scaled size, the
# keyboard reaching the game (seen in a --record file), F10 changing the scale and F11 toggling
# fullscreen, and a second copy on the same game folder ending at once.
set -euo pipefail
game_bin=$1
game_dir=$2
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

# In a sanitizer build, the desktop's libraries (X, GL drivers, D-Bus) keep memory until the
# process ends; our own code is checked for leaks by the unit tests.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

# A game folder of our own, sharing the built pictures and sounds.
for d in "$game_dir"/*/; do ln -s "$d" "$work/$(basename "$d")"; done

Xvfb :77 -screen 0 1600x1200x24 -nolisten tcp >/dev/null 2>&1 &
export DISPLAY=:77
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
# A window manager, as a desktop has: fullscreen is the window manager's to grant.
openbox >/dev/null 2>&1 &
sleep 0.5

"$game_bin" --game-dir "$work" --scale 1 --record "$work/session.txt" --exit-after 8000 2>"$work/stderr" &
game=$!
win=""
for _ in $(seq 100); do
    win=$(xdotool search --class felmora3 2>/dev/null | head -1 || true)
    [[ -n "$win" ]] && break
    sleep 0.1
done
[[ -n "$win" ]] || { echo "no game window"; cat "$work/stderr"; exit 1; }
[[ $(xdotool getwindowname "$win") == 'Ｆｅｌｍｏｒａ３' ]] || { echo "caption: $(xdotool getwindowname "$win")"; exit 1; }

size() { xdotool getwindowgeometry "$win" | awk '/Geometry/ {print $2}'; }
[[ $(size) == 731x544 ]] || { echo "window is $(size), expected 731x544 at scale 1"; exit 1; }

# A second copy on the same folder ends at once, showing nothing.
timeout 5 "$game_bin" --game-dir "$work" --exit-after 3000 || true
[[ $(xdotool search --class felmora3 | wc -l) -eq 1 ]] || { echo "a second copy opened a window"; exit 1; }

xdotool windowfocus --sync "$win" 2>/dev/null || true
xdotool key --delay 150 --window "$win" Down Return shift+Left
sleep 0.5
xdotool key --window "$win" F10
sleep 0.5
[[ $(size) == 1462x1088 ]] || { echo "F10 did not double the scale: $(size)"; exit 1; }
xdotool key --window "$win" F11
sleep 0.5
[[ $(size) == 1600x1200 ]] || { echo "F11 did not go fullscreen: $(size)"; exit 1; }
xdotool key --window "$win" F11
sleep 0.5
[[ $(size) == 1462x1088 ]] || { echo "F11 did not come back: $(size)"; exit 1; }

wait "$game"
for key in "key Down" "key Enter" "key Shift" "key Left"; do
    grep -q "^$key\$" "$work/session.txt" || { echo "the game did not see $key"; cat "$work/session.txt"; exit 1; }
done
others=$(grep '^key ' "$work/session.txt" | grep -v -E '^key (Down|Enter|Shift|Left)$' || true)
[[ -z "$others" ]] || { echo "a window key reached the game: $others"; exit 1; }
grep -q '^tick ' "$work/session.txt" || { echo "the game did not tick"; exit 1; }
echo "window check passed"
