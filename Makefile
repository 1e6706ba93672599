# The two commands of the README:
#   make run    set up this Debian machine, build the game and its game folder, start the game
#   make test   set up this Debian machine, build everything and run every test
# and: make bench (speed measurements), make build, make clean,
#      make install PREFIX=DIR   build, then install the game under DIR (default /usr/local;
#                                DESTDIR=... stages it for a package),
#      make fuzz (each reader's fuzz target for FUZZ_SECONDS, 180 by default; fuzz/run.sh),
#      make soak (random keys over a new game for SOAK_TICKS ticks, 10^6 by default),
#      make balance (every zone and boss fought by the rules; rewrites docs/balance.md's table).

BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
PREFIX ?= /usr/local
# make bench BENCH_FILTER=Wipe runs only the benchmarks whose names match; BENCH_ARGS go to the
# benchmark program as they stand.
BENCH_FILTER ?=
BENCH_ARGS ?=
BENCH_BIN = $(BUILD)/bench/felmora_bench

FUZZ_SECONDS ?= 180
SOAK_TICKS ?= 1000000
SOAK_SEED ?= 1
SEEDS ?= 7 8

.PHONY: setup build run test test-sanitize bench install fuzz soak balance playthrough clean

setup:
	@tools/setup.sh

$(BUILD)/CMakeCache.txt:
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS) >/dev/null

build: setup $(BUILD)/CMakeCache.txt
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@cd game && $(abspath $(BUILD))/felmora3

test: build
	@ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# The tests again, built with AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize: setup
	@cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DFELMORA_SANITIZE=ON \
		-DFELMORA_BENCH=OFF -DFELMORA_GAME_DIR=$(CURDIR)/build-sanitize/game $(CMAKE_FLAGS) >/dev/null
	@cmake --build build-sanitize -j $(JOBS)
	@LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
		ctest --test-dir build-sanitize --output-on-failure -j $(JOBS)

bench: build
	@$(BENCH_BIN) $(if $(BENCH_FILTER),--benchmark_filter='$(BENCH_FILTER)') $(BENCH_ARGS)

install: build
	@DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# The fuzz targets in their own build (clang, libFuzzer, ASan + UBSan), one after another; the
# corpora start from the built game folder and the tests' fixtures. Not part of make test.
fuzz: build
	@tools/setup.sh --fuzz
	@FUZZ_SECONDS=$(FUZZ_SECONDS) GAME_DIR=$(CURDIR)/game fuzz/run.sh

# Random keys over a new game with the invariants checked after every tick; faults are written
# as driver scripts to $(BUILD)/soak-faults.
# The story from the opening to scene 1000 by the act scripts, for two seeds (SEEDS to change).
playthrough: build
	@BIN=$(abspath $(BUILD))/felmora3 OUT=$(abspath $(BUILD))/playthrough \
		tools/playthrough/run.sh $(SEEDS)

soak: build
	@$(BUILD)/tools/soak/soak run --game game --ticks $(SOAK_TICKS) --seed $(SOAK_SEED) \
		--faults $(BUILD)/soak-faults

balance: build
	@$(BUILD)/tools/balance/balance --out docs/balance.md

clean:
	@rm -rf $(BUILD) build-sanitize build-fuzz
