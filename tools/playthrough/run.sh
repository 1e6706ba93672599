#!/bin/bash
# The story played from the opening to scene 1000 by the act scripts (tests/scripts/prologue.txt,
# act1.txt ... act5.txt, finale.txt), once for each seed: every act on a fresh game folder that
# links the built pictures, maps, music and sounds and holds the player's files the act before it
# left, so each act loads the save the previous one wrote through the game's own menus. Writes a
# short report: the acts reached, game time, wall time and their ratio, battles won, saves written
# and loaded, and the ending reached; then for each seed every act's start and end (the party's
# levels and money as the act found and left them, its game time and wall time).
#
#   tools/playthrough/run.sh [SEED ...]     (default seeds: 7 8)
#
# Environment: BIN (build/felmora3), GAME (game), OUT (build/playthrough).
set -u
root=$(cd "$(dirname "$0")/../.." && pwd)
bin=${BIN:-$root/build/felmora3}
game=${GAME:-$root/game}
out=${OUT:-$root/build/playthrough}
seeds=("$@")
[ ${#seeds[@]} -eq 0 ] && seeds=(7 8)
acts=(prologue act1 act2 act3 act4 act5 finale)

if [ ! -x "$bin" ] || [ ! -d "$game/graphic" ]; then
    echo "playthrough: build the game first (make build)" >&2
    exit 2
fi
mkdir -p "$out"
report=$out/report.md
{
    echo "# The story played through by the act scripts"
    echo
    echo "| Seed | Acts reached | Game time | Wall time | Game ÷ wall | Battles won | Saves written / loaded | Ending |"
    echo "|---|---|---|---|---|---|---|---|"
} > "$report"

failed=0
hms() { awk -v ms="$1" 'BEGIN { s = int(ms / 1000); printf "%d:%02d:%02d", s / 3600, s % 3600 / 60, s % 60 }'; }
acts_report=$out/acts.md
: > "$acts_report"
# A value of a driver print line: value LINE NAME.
value() { grep -o " $2=[^ ]*\|^$2=[^ ]*" <<<"$1" | head -1 | sed 's/^ //' | cut -d= -f2; }
for seed in "${seeds[@]}"; do
    run=$out/seed-$seed
    rm -rf "$run"
    mkdir -p "$run"
    previous=""
    reached=0 game_ms=0 won=0 saves=0 loads=0 ending="—"
    wall_start=$(date +%s%N)
    {
        echo
        echo "## Seed $seed"
        echo
        echo "| Act | Levels at its start | Levels at its end | Money at its end | Game time | Wall time |"
        echo "|---|---|---|---|---|---|"
    } >> "$acts_report"
    for act in "${acts[@]}"; do
        act_start=$(date +%s%N)
        folder=$run/$act/game
        mkdir -p "$folder"
        for sub in "$game"/*/; do ln -s "${sub%/}" "$folder/$(basename "$sub")"; done
        [ -n "$previous" ] && cp -p "$previous"/Save* "$previous"/Savelist "$previous"/System \
            "$previous"/fontcfg.txt "$folder"/ 2>/dev/null
        log=$run/$act.log
        "$bin" --headless --game-dir "$folder" --script "$root/tests/scripts/$act.txt" \
            --out "$run/$act" --seed "$seed" > "$log" 2>&1
        status=$?
        ms=$(grep -o ' time=[0-9]*' "$log" | tail -1 | cut -d= -f2)
        first=$(grep -m1 '^level=' "$log")
        last=$(grep ' time=' "$log" | tail -1)
        echo "| $act | $(value "$first" level) | $(value "$last" level) | $(value "$last" money) |" \
            "$(hms "${ms:-0}") | $((($(date +%s%N) - act_start) / 1000000)) ms |" >> "$acts_report"
        game_ms=$((game_ms + ${ms:-0}))
        won=$((won + $(grep -c '^fight=won$' "$log")))
        if [ $status -ne 0 ]; then
            echo "playthrough: seed $seed stopped in $act: $(tail -1 "$log")" >&2
            failed=1
            break
        fi
        reached=$((reached + 1))
        [ "$act" != prologue ] && loads=$((loads + 1))
        [ "$act" != finale ] && saves=$((saves + 1))
        grep -q '^scene=1000:' "$log" && ending="scene 1000, the reward"
        previous=$folder
    done
    wall_ms=$((($(date +%s%N) - wall_start) / 1000000))
    ratio=$(awk -v g="$game_ms" -v w="$wall_ms" 'BEGIN { printf "%.0f", (w > 0 ? g / w : 0) }')
    echo "| $seed | $reached of ${#acts[@]} | $(hms $game_ms) | $(hms $wall_ms) | $ratio × | $won | $saves / $loads | $ending |" >> "$report"
done
cat "$acts_report" >> "$report"
rm -f "$acts_report"
cat "$report"
exit $failed
