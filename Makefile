# Limelight: build, test and run.
JOBS ?= $(shell nproc)
BUILD ?= build
ASAN_BUILD ?= build-asan

.PHONY: deps build test test-normal test-asan run bench clean

deps:
	@sh scripts/deps.sh

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLIMELIGHT_BUILD_TESTS=ON
	cmake --build $(BUILD) -j $(JOBS)

test: build test-normal test-asan

test-normal:
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-asan: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DLIMELIGHT_SANITIZE=ON -DLIMELIGHT_BUILD_TESTS=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ctest --output-on-failure -j $(JOBS)

# Only the game: no test framework is needed, and a fresh build folder leaves the tests
# out (make test puts them in).
run:
	@sh scripts/deps.sh run
	@if [ -f $(BUILD)/CMakeCache.txt ]; then cmake -S . -B $(BUILD); \
	 else cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLIMELIGHT_BUILD_TESTS=OFF; fi
	cmake --build $(BUILD) -j $(JOBS) --target limelight Limelight
	$(BUILD)/bin/limelight

bench: build
	@set -e; for b in $(BUILD)/bin/bench_*; do echo "== $$b"; $$b; done

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
