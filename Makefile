# Entry points. Each target installs the Debian packages it needs that are
# missing (scripts/install-deps.sh TARGET), configures, builds what it uses,
# then runs, tests or packages.

BUILD ?= build
WINDOWS_BUILD ?= $(BUILD)-windows
WEB_BUILD ?= $(BUILD)-web
PORT ?= 8080
JOBS ?= $(shell nproc)
OUT ?= out

FUZZ_SECONDS ?= 120

# A build folder's first configure leaves the tests and benchmarks out, so
# that `make run` waits for nothing it does not run; `make test` adds them,
# and a folder that has them keeps them.
CONFIGURE = cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release \
	$(if $(wildcard $(BUILD)/CMakeCache.txt),,-DRMG_BUILD_TESTS=OFF -DRMG_BUILD_BENCH=OFF)
# The targets that build the window ask for it: a folder first configured
# on a machine without Qt has it off.
WITH_WINDOW = -DRMG_BUILD_UI=ON

.PHONY: run gui screenshots test test-sanitize fuzz bench package windows test-windows docs clean web web-core serve

deps-%:
	@bash scripts/install-deps.sh $*

run: deps-run
	$(CONFIGURE)
	cmake --build $(BUILD) -j $(JOBS) --target quenlor-rmg-cli
	@mkdir -p $(OUT)
	$(BUILD)/cli/quenlor-rmg-cli --output $(OUT)/LEVL0001.DAT --png $(OUT)/LEVL0001.png

gui: deps-gui
	$(CONFIGURE) $(WITH_WINDOW)
	cmake --build $(BUILD) -j $(JOBS) --target quenlor-rmg
	$(BUILD)/ui/quenlor-rmg

screenshots: deps-screenshots
	$(CONFIGURE) $(WITH_WINDOW)
	cmake --build $(BUILD) -j $(JOBS) --target quenlor-rmg
	bash scripts/screenshots.sh $(OUT)/screenshots

# The browser workbench's tests (the WebAssembly module under node, the page
# in headless Chromium) run in the same CTest run, on the site `make web` builds.
test: deps-test web
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DRMG_BUILD_TESTS=ON -DRMG_BUILD_BENCH=ON $(WITH_WINDOW)
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The whole test suite under AddressSanitizer and UndefinedBehaviorSanitizer;
# the browser workbench's tests run the WebAssembly build, not these.
test-sanitize: deps-test-sanitize
	cmake -S . -B $(BUILD)-sanitize -DCMAKE_BUILD_TYPE=Debug -DRMG_SANITIZE=ON -DRMG_BUILD_BENCH=OFF \
		-DRMG_BUILD_WEB_TESTS=OFF $(WITH_WINDOW)
	cmake --build $(BUILD)-sanitize -j $(JOBS)
	cd $(BUILD)-sanitize && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 \
		UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

# Each fuzz target for FUZZ_SECONDS, starting from the seed corpus; any
# finding stops the run and fails the target.
fuzz: deps-fuzz
	cmake -S . -B $(BUILD)-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
		-DRMG_BUILD_FUZZ=ON -DRMG_BUILD_TESTS=OFF -DRMG_BUILD_BENCH=OFF
	cmake --build $(BUILD)-fuzz -j $(JOBS) --target fuzz_script fuzz_level
	bash scripts/run-fuzzers.sh $(BUILD)-fuzz $(FUZZ_SECONDS)

# Builds the benchmarks, then runs them: fast terrain kernels against their
# literal forms, generation time against the number of islands, a seed
# test's runs per second with one thread and with two, and generation in the
# WebAssembly module under node against the native library.
bench: deps-bench web-core
	$(CONFIGURE) -DRMG_BUILD_BENCH=ON
	cmake --build $(BUILD) -j $(JOBS) --target terrain_bench seed_sweep_bench generation_timer
	$(BUILD)/bench/terrain_bench
	$(BUILD)/bench/seed_sweep_bench
	node bench/web-generation.mjs $(BUILD)/bench/generation_timer web/generated/rmg-core.mjs

# The Debian package, into $(BUILD) (its dependencies found by dpkg-shlibdeps).
package: deps-package
	$(CONFIGURE) $(WITH_WINDOW)
	cmake --build $(BUILD) -j $(JOBS) --target package

# quenlor-rmg-cli.exe for 64-bit Windows, cross-built with MinGW-w64 and
# linked statically, and a zip of it with the examples. The window needs Qt
# for Windows, which Debian does not ship, so it stays out.
windows: deps-windows
	cmake -S . -B $(WINDOWS_BUILD) --toolchain cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=Release \
		-DRMG_BUILD_UI=OFF -DRMG_BUILD_TESTS=OFF -DRMG_BUILD_BENCH=OFF
	cmake --build $(WINDOWS_BUILD) -j $(JOBS) --target quenlor-rmg-cli
	cmake --build $(WINDOWS_BUILD) --target package

# The Windows tool under Wine against the Linux tool: byte-identical level pairs.
test-windows: windows deps-test-windows
	$(CONFIGURE)
	cmake --build $(BUILD) -j $(JOBS) --target quenlor-rmg-cli
	bash scripts/windows-compare.sh $(WINDOWS_BUILD)/cli/quenlor-rmg-cli.exe $(BUILD)/cli/quenlor-rmg-cli

# The browser workbench as static files in out/web/ (where the front end's
# build writes them): the libraries compiled to WebAssembly by Debian's
# emscripten into $(WEB_BUILD) (em++'s optimizer finds Debian's acorn through
# NODE_PATH), copied to web/generated/; the front end's node modules from the
# committed lock file, installed again only when the lock file changes (npm ci
# refuses a package.json that no longer matches it); then its build.
web: web-core
	$(MAKE) web/node_modules/.package-lock.json
	cd web && npm run build

# The WebAssembly module alone, web/generated/rmg-core.mjs.
web-core: deps-web
	NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B $(WEB_BUILD) -DCMAKE_BUILD_TYPE=Release -DRMG_BUILD_WEB=ON
	NODE_PATH=/usr/share/nodejs cmake --build $(WEB_BUILD) -j $(JOBS)

web/node_modules/.package-lock.json: web/package-lock.json
	cd web && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund

# Serves out/web/ on this machine only, until Ctrl+C.
serve: web
	@echo "Open http://127.0.0.1:$(PORT)/ in a browser (Ctrl+C stops the server)"
	python3 -m http.server $(PORT) --bind 127.0.0.1 --directory out/web

clean:
	rm -rf $(BUILD) $(BUILD)-sanitize $(BUILD)-fuzz $(WINDOWS_BUILD) $(WEB_BUILD) $(OUT) web/generated

# The pictures of docs/scripting.md, drawn by the tool from the page's own
# snippets; the snippet test in `make test` fails when they are out of date.
docs: deps-run
	$(CONFIGURE)
	cmake --build $(BUILD) -j $(JOBS) --target quenlor-rmg-cli
	bash scripts/make-docs.sh $(BUILD)/cli/quenlor-rmg-cli docs/scripting.md
