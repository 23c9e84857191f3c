# The two commands a newcomer needs: `make play` and `make test`.
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: deps build build-asan play test test-fast bench clean

deps:
	./scripts/install-deps

build: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGAME_WERROR=ON $(CMAKE_FLAGS)
	cmake --build build -j $(JOBS)

build-asan: deps
	cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DGAME_SANITIZE=ON -DGAME_WERROR=ON $(CMAKE_FLAGS)
	cmake --build build-asan -j $(JOBS)

play: build
	./build/game

# The plain build and its tests, then the same tests under ASan + UBSan, then the asset check.
test: build build-asan
	cd build && ctest --output-on-failure -j $(JOBS) --timeout 600
	cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS) --timeout 1200
	./build/game --validate-assets

# The plain build's tests only, for a quick loop while working.
test-fast: build
	cd build && ctest --output-on-failure -j $(JOBS) --timeout 600

bench: build
	./build/game_bench

clean:
	rm -rf build build-asan
