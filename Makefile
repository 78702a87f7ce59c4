# Entry points. `make run` and `make test` work on a fresh Debian machine:
# they install what is missing, configure, build, then run or test.

BUILD ?= build
JOBS ?= $(shell nproc)
OUT ?= out

FUZZ_SECONDS ?= 120

.PHONY: deps configure build run test test-sanitize fuzz gui screenshots bench clean

deps:
	@bash scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@mkdir -p $(OUT)
	$(BUILD)/cli/quenlor-rmg-cli --output $(OUT)/LEVL0001.DAT --png $(OUT)/LEVL0001.png

gui: build
	$(BUILD)/ui/quenlor-rmg

screenshots: build
	bash scripts/screenshots.sh $(OUT)/screenshots

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The whole test suite under AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize: deps
	cmake -S . -B $(BUILD)-sanitize -DCMAKE_BUILD_TYPE=Debug -DRMG_SANITIZE=ON -DRMG_BUILD_BENCH=OFF
	cmake --build $(BUILD)-sanitize -j $(JOBS)
	cd $(BUILD)-sanitize && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 \
		UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

# Each fuzz target for FUZZ_SECONDS, starting from the seed corpus; any
# finding stops the run and fails the target.
fuzz: deps
	cmake -S . -B $(BUILD)-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
		-DRMG_BUILD_FUZZ=ON -DRMG_BUILD_TESTS=OFF -DRMG_BUILD_BENCH=OFF
	cmake --build $(BUILD)-fuzz -j $(JOBS) --target fuzz_script fuzz_level
	bash scripts/run-fuzzers.sh $(BUILD)-fuzz $(FUZZ_SECONDS)

# Builds the benchmarks, then runs them: fast terrain kernels against their
# literal forms, generation time against the number of islands, and a seed
# test's runs per second with one thread and with two.
bench: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DRMG_BUILD_BENCH=ON
	cmake --build $(BUILD) -j $(JOBS) --target terrain_bench seed_sweep_bench
	$(BUILD)/bench/terrain_bench
	$(BUILD)/bench/seed_sweep_bench

clean:
	rm -rf $(BUILD) $(BUILD)-sanitize $(BUILD)-fuzz $(OUT)
