# The two commands of the README:
#   make run    set up this Debian machine, build the game and its game folder, start the game
#   make test   set up this Debian machine, build everything and run every test
# and: make bench (speed measurements), make build, make clean.

BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
# make bench BENCH_FILTER=Wipe runs only the benchmarks whose names match; BENCH_ARGS go to the
# benchmark program as they stand.
BENCH_FILTER ?=
BENCH_ARGS ?=
BENCH_BIN = $(BUILD)/bench/felmora_bench

.PHONY: setup build run test test-sanitize bench clean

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

clean:
	@rm -rf $(BUILD) build-sanitize
