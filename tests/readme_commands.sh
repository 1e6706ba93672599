#!/usr/bin/env bash
# Every command the README names still works: each `make` target exists, and every file of the
# build that its commands name is there; `make bench` runs (one quick benchmark), the game
# answers `--help`, and the CI script is executable. `make run` and `make test` cannot be run
# from inside a test, so their commands are only checked, not run.
# Usage: readme_commands.sh SOURCE_DIR BUILD_DIR FELMORA3
set -uo pipefail
src=$1
build=$2
game=$3
readme="$src/README.md"
failed=0
fail() {
    echo "README command broken: $*" >&2
    failed=1
}

[[ -f "$readme" ]] || { echo "no README at $readme" >&2; exit 1; }

# The make targets the README names, in backticks or in its command blocks.
targets=$(grep -oE '(^|`)make [a-z][a-z-]*' "$readme" | sed -E 's/^`?make //' | sort -u)
[[ -n "$targets" ]] || fail "the README names no make target"
for t in $targets; do
    # The dry run, without setting up or building (those run outside the tests).
    if ! plan=$(make -s -C "$src" -n -o setup -o build "$t" BUILD="$build" 2>&1); then
        fail "make $t: $plan"
        continue
    fi
    # Every program of the build folder that the target's commands run must exist (other paths
    # into it may be what the command writes).
    for word in $(awk '{print $1}' <<<"$plan" | grep -E "^$build/" | sort -u); do
        [[ -x "$word" ]] || fail "make $t runs $word, which the build does not make"
    done
done

# make bench really runs: one small benchmark, briefly.
if grep -q 'make bench' "$readme"; then
    if ! out=$(make -s -C "$src" -o setup -o build bench BUILD="$build" \
            BENCH_FILTER='BM_Memcpy/32/32$' BENCH_ARGS=--benchmark_min_time=0.001 2>&1); then
        fail "make bench: $out"
    elif ! grep -q 'BM_Memcpy/32/32' <<<"$out"; then
        fail "make bench ran no benchmark: $out"
    fi
fi

# felmora3 --help
if grep -q 'felmora3 --help' "$readme"; then
    "$game" --help >/dev/null 2>&1 || fail "felmora3 --help exits with status $?"
fi

# .ci/run
if grep -q '\.ci/run' "$readme"; then
    [[ -x "$src/.ci/run" ]] || fail ".ci/run is missing or not executable"
fi

exit $failed
