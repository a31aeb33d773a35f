# Jamo Quest — the two commands most people need: `make play` and `make test`.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
RELEASE := build/release
ASAN := build/asan
CMAKE_FLAGS ?=

.PHONY: deps play release test asan bench lint art-sheet sound-sheet balance-report format clean

deps:
	@scripts/install-deps

$(RELEASE)/CMakeCache.txt:
	cmake -S . -B $(RELEASE) -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS)

$(ASAN)/CMakeCache.txt:
	cmake -S . -B $(ASAN) -DCMAKE_BUILD_TYPE=Debug -DJQ_SANITIZE=ON $(CMAKE_FLAGS)

release: deps $(RELEASE)/CMakeCache.txt
	cmake --build $(RELEASE) -j $(JOBS)

asan: deps $(ASAN)/CMakeCache.txt
	cmake --build $(ASAN) -j $(JOBS)

play: release
	$(RELEASE)/app/jamoquest $(ARGS)

# The sanitizer tree runs the suite; the whole-road autoplay run (minutes under the
# sanitizers, seconds without) uses the Release tree's binary of the same sources.
test: asan $(RELEASE)/CMakeCache.txt
	cmake --build $(RELEASE) -j $(JOBS) --target jamoquest
	cmake -S . -B $(ASAN) -DJQ_WHOLE_ROAD_APP=$(abspath $(RELEASE))/app/jamoquest > /dev/null
	cd $(ASAN) && ctest --output-on-failure -j $(JOBS)

# clang-tidy over every source file: the naming rules and the checks in .clang-tidy.
lint: release
	scripts/lint $(RELEASE)

bench: release
	scripts/run-bench $(RELEASE)

art-sheet: release
	cmake --build $(RELEASE) --target art-sheet

sound-sheet: release
	cmake --build $(RELEASE) --target sound-sheet

balance-report: release
	scripts/balance-report $(RELEASE)

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf build
