# Entry points. `make run` and `make test` work on a fresh Debian machine:
# they install what is missing, configure, build, then run or test.

BUILD ?= build
JOBS ?= $(shell nproc)
OUT ?= out

.PHONY: deps configure build run test gui bench clean

deps:
	@bash scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@mkdir -p $(OUT)
	$(BUILD)/cli/quenlor-rmg-cli --output $(OUT)/LEVL0001.DAT

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD) $(OUT)
