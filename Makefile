# Limelight: build, test and run.
JOBS ?= $(shell nproc)
BUILD ?= build
ASAN_BUILD ?= build-asan
WEB_BUILD ?= build-web
WEB_PORT ?= 8080
# serve-web answers this computer only; WEB_HOST=0.0.0.0 answers the local network too.
WEB_HOST ?= 127.0.0.1
# Debian's Emscripten finds its JavaScript parts (acorn) there, whichever node runs it.
export NODE_PATH ?= /usr/share/nodejs

.PHONY: deps build test test-normal test-asan run bench soak soak-memory fuzz web serve-web bench-web clean

deps:
	@sh scripts/deps.sh

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLIMELIGHT_BUILD_TESTS=ON \
	  -DLIMELIGHT_WEB_BUILD=$(CURDIR)/$(WEB_BUILD)
	cmake --build $(BUILD) -j $(JOBS)

test: build web test-normal test-asan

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

# The monkey at length: SOAK_SESSIONS seeded sessions of SOAK_TICKS ticks, JOBS at a
# time, and a report of what they reached and every failure with its replay command.
SOAK_SESSIONS ?= 1000
SOAK_TICKS ?= 20000
soak: build
	$(BUILD)/bin/limelight-soak --sessions $(SOAK_SESSIONS) --ticks $(SOAK_TICKS) --jobs $(JOBS)

# The monkey's memory: one session of SOAK_MEMORY_TICKS ticks in one process, the game
# sent to the background often while a stage is played, and the resident memory read as
# it goes; it fails when memory rises more than 10 MB above where it settled once the
# whole game had been seen.
SOAK_MEMORY_TICKS ?= 1000000
soak-memory: build
	$(BUILD)/bin/limelight-soak --memory --ticks $(SOAK_MEMORY_TICKS)

# The symbol loader's fuzz target (fuzz/), FUZZ_SECONDS of it, in its own clang build
# folder. New inputs gather in $(FUZZ_BUILD)/fuzz/corpus, crashes in
# $(FUZZ_BUILD)/fuzz/crashes: add each one, minimised, to tests/engine/fuzz_fixtures.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 300
fuzz:
	@sh scripts/deps.sh fuzz
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
	  -DCMAKE_CXX_COMPILER=clang++ -DLIMELIGHT_FUZZ=ON -DLIMELIGHT_SANITIZE=ON -DLIMELIGHT_BUILD_TESTS=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target symbol_loader_fuzz
	mkdir -p $(FUZZ_BUILD)/fuzz/corpus $(FUZZ_BUILD)/fuzz/crashes
	$(FUZZ_BUILD)/bin/symbol_loader_fuzz $(FUZZ_BUILD)/fuzz/corpus $(FUZZ_BUILD)/fuzz/seeds \
	  -dict=fuzz/symbols.dict -max_total_time=$(FUZZ_SECONDS) -timeout=10 \
	  -artifact_prefix=$(FUZZ_BUILD)/fuzz/crashes/

# The game for the browser (web/): Emscripten and the libraries it lacks built from
# Debian's source packages (scripts/web-deps.sh, once), the art measured and the icons
# drawn by the native build, all in $(WEB_BUILD); the page's files, and nothing else, in
# $(WEB_BUILD)/site. `make serve-web` serves that folder.
web:
	@sh scripts/deps.sh web
	@if [ -f $(BUILD)/CMakeCache.txt ]; then cmake -S . -B $(BUILD); \
	 else cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLIMELIGHT_BUILD_TESTS=OFF; fi
	cmake --build $(BUILD) -j $(JOBS) --target art-manifest web-icons
	sh scripts/web-deps.sh $(WEB_BUILD)/deps
	emcmake cmake -S web -B $(WEB_BUILD) -DCMAKE_BUILD_TYPE=Release \
	  -DLIMELIGHT_WEB_DEPS=$(CURDIR)/$(WEB_BUILD)/deps/prefix -DLIMELIGHT_ART_MANIFEST=$(CURDIR)/$(BUILD)/art-manifest.json \
	  -DLIMELIGHT_WEB_ICONS=$(CURDIR)/$(BUILD)/web-icons
	cmake --build $(WEB_BUILD) -j $(JOBS)

serve-web: web
	python3 web/serve.py $(WEB_BUILD)/site $(WEB_PORT) $(WEB_HOST)

bench-web: web
	python3 bench/bench_web.py $(WEB_BUILD)/site

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(WEB_BUILD)
