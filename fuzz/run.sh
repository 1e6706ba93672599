#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, ASan + UBSan) in build-fuzz and runs each in turn for
# FUZZ_SECONDS seconds (180 by default), or for FUZZ_RUNS inputs when that is set, one process at
# a time. Each target's corpus lives in
# build-fuzz/corpus/<target> and grows from run to run; it is seeded from the built game folder,
# the world description and the tests' fixtures. What a target finds is kept in
# build-fuzz/findings/<target>/; the executions and findings of every target are printed and
# added to build-fuzz/fuzz-report.txt. Exits 1 when anything was found.
#
#   fuzz/run.sh [TARGET...]      every target when none is named
#   env: FUZZ_SECONDS, FUZZ_RUNS, FUZZ_BUILD (build-fuzz), GAME_DIR (the built game folder, game)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${FUZZ_BUILD:-$root/build-fuzz}
game=${GAME_DIR:-$root/game}
seconds=${FUZZ_SECONDS:-180}
if [[ -n "${FUZZ_RUNS:-}" ]]; then
    limit=(-runs="$FUZZ_RUNS")
    budget="$FUZZ_RUNS inputs"
else
    limit=(-max_total_time="$seconds")
    budget="${seconds}s"
fi

all_targets=(map event entry characters attr word_t bmp save savelist system fontcfg nextgame
    world_tiles world_map world_progression script)
targets=("$@")
[[ ${#targets[@]} -eq 0 ]] && targets=("${all_targets[@]}")

if [[ ! -d "$game/map" ]]; then
    echo "fuzz: no built game folder at $game (run make build first)" >&2
    exit 2
fi

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
if [[ ! -f "$build/CMakeCache.txt" ]]; then
    CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DFELMORA_FUZZ=ON -DFELMORA_TESTS=OFF -DFELMORA_BENCH=OFF \
        -DFELMORA_GAME_DIR="$build/game" "${launcher[@]}" >/dev/null
fi
CCACHE_BASEDIR=$root cmake --build "$build" --target fuzz_targets -j "${FUZZ_JOBS:-2}" >/dev/null

# The seeds of a target, as paths (globs) under the game folder, the sources and the fixtures.
seeds() {
    local world="$root/content/world" fixtures="$root/tools/worldcheck/tests/fixtures"
    case "$1" in
        map) echo "$game"/map/data/map[0-9]* ;;
        event) echo "$game"/map/data/event*.mdt ;;
        entry) echo "$game"/map/data/st_pos*.mdt ;;
        characters) echo "$game"/map/data/chr_set*.mdt ;;
        attr) echo "$game"/map/attr ;;
        word_t) echo "$game"/font/word_t ;;
        # The smaller pictures only: a large seed slows every input made from it.
        bmp) find "$game" -type f -size -8k -exec sh -c \
            'head -c 2 "$1" | grep -q BM && echo "$1"' _ {} \; 2>/dev/null ;;
        world_tiles) echo "$world"/tiles.txt; find "$fixtures" -name 'tiles*.txt' ;;
        world_map) echo "$world"/map[0-9]*.txt; find "$fixtures" -name 'map[0-9]*.txt' ;;
        world_progression) echo "$world"/progression.txt; find "$fixtures" -name 'progression*.txt' ;;
        script) echo "$root"/tests/scripts/*.txt ;;
    esac
    # The inputs the tests keep for this reader (whole files and past findings).
    if [[ -d "$root/tests/fixtures/fuzz/$1" ]]; then find "$root/tests/fixtures/fuzz/$1" -type f; fi
}

# The largest input a target makes.
max_len() {
    case "$1" in
        bmp | map) echo 8192 ;;
        # The world's statements are short lines: a few dozen of them exercise every rule.
        world_*) echo 1024 ;;
        *) echo 4096 ;;
    esac
}

# No fill of fresh allocations and a smaller quarantine: the readers allocate afresh for every
# input, and these two halve the time an input takes.
export ASAN_OPTIONS=${ASAN_OPTIONS:-max_malloc_fill_size=0:quarantine_size_mb=16}

# The readers write their input into a scratch game folder: keep it in memory where possible.
scratch=$(mktemp -d "$([[ -d /dev/shm ]] && echo /dev/shm || echo "${TMPDIR:-/tmp}")/felmora-fuzz.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

report="$build/fuzz-report.txt"
printf '%s  %s per target\n' "$(date '+%Y-%m-%d %H:%M')" "$budget" >>"$report"
found_any=0
printf '%-18s %12s %10s %8s\n' target executions exec/s findings
for t in "${targets[@]}"; do
    bin="$build/fuzz/fuzz_$t"
    if [[ ! -x "$bin" ]]; then
        echo "fuzz: no target $t" >&2
        exit 2
    fi
    corpus="$build/corpus/$t"
    findings="$build/findings/$t"
    mkdir -p "$corpus" "$findings"
    for s in $(seeds "$t"); do
        [[ -f "$s" ]] && cp "$s" "$corpus/seed-$(basename "$(dirname "$s")")-$(basename "$s")"
    done
    before=$(find "$findings" -type f | wc -l)
    log="$build/findings/$t.log"
    TMPDIR=$scratch "$bin" "${limit[@]}" -print_final_stats=1 -timeout=30 \
        -rss_limit_mb=2048 -max_len="$(max_len "$t")" -artifact_prefix="$findings/" \
        "$corpus" >"$log" 2>&1 || true
    execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo 0)
    rate=$(grep -o 'stat::average_exec_per_sec: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo 0)
    after=$(find "$findings" -type f | wc -l)
    new=$((after - before))
    [[ $new -gt 0 ]] && found_any=1
    printf '%-18s %12s %10s %8s\n' "$t" "${execs:-0}" "${rate:-0}" "$new" | tee -a "$report"
    if [[ $new -gt 0 ]]; then
        echo "  see $log and $findings/" | tee -a "$report"
    fi
done
exit $found_any
