# The two commands a newcomer needs: `make play` and `make test`.
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: deps build build-asan build-release play test test-fast bench bench-web web serve-web clean

deps:
	./scripts/install-deps

# The test builds: optimised without link-time optimisation, and Debug under the sanitizers.
build: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGAME_WERROR=ON -DGAME_LINE_TABLES=ON \
	  $(CMAKE_FLAGS)
	cmake --build build -j $(JOBS)

build-asan: deps
	cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DGAME_SANITIZE=ON -DGAME_WERROR=ON \
	  -DGAME_LINE_TABLES=ON $(CMAKE_FLAGS)
	cmake --build build-asan -j $(JOBS)

# The build players and the benchmark get: optimised across files at the link.
build-release: deps
	cmake -S . -B build-release -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGAME_LTO=ON $(CMAKE_FLAGS)
	cmake --build build-release -j $(JOBS) --target game game_bench

play: build-release
	./build-release/game

# The plain build and its tests, then the same tests under ASan + UBSan, then the asset check,
# then the browser build in headless chromium.
test: build build-asan
	cd build && ctest --output-on-failure -j $(JOBS) --timeout 600
	cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS) --timeout 1200
	./build/game --validate-assets
	JOBS=$(JOBS) ./scripts/test-web

# The plain build's tests only, for a quick loop while working.
test-fast: build
	cd build && ctest --output-on-failure -j $(JOBS) --timeout 600

bench: build-release
	./build-release/game_bench

# The third command: the game for a phone's browser, built into build-web/ and served on
# 127.0.0.1 (PORT, default 8080).
web:
	JOBS=$(JOBS) ./scripts/build-web

serve-web: web
	./scripts/serve-web

# The rider frame in the browser against the desktop's figure.
bench-web: build-release
	JOBS=$(JOBS) WEB_TARGETS="game bench" ./scripts/build-web
	cd tests/web && ([ -d node_modules/puppeteer-core ] || npm ci --no-audit --no-fund) && node bench-page.js

clean:
	rm -rf build build-asan build-release build-web
