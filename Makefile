# Jamo Quest — the two commands most people need: `make play` and `make test`.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
RELEASE := build/release
ASAN := build/asan
FUZZ := build/fuzz
CMAKE_FLAGS ?=

.PHONY: deps play release test asan bench lint art-sheet sound-sheet voice-report balance-report format clean fuzz soak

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
	tests/fuzz/build.sh . $(FUZZ) $(JOBS)
	cmake -S . -B $(ASAN) -DJQ_WHOLE_ROAD_APP=$(abspath $(RELEASE))/app/jamoquest > /dev/null
	cd $(ASAN) && ctest --output-on-failure -j $(JOBS)

# The fuzz targets (tests/fuzz/, clang and libFuzzer) for FUZZ_SECONDS each, from the
# checked-in corpus; the inputs they find stay in $(FUZZ)/corpus-NAME.
FUZZ_SECONDS ?= 60
fuzz: asan
	tests/fuzz/build.sh . $(FUZZ) $(JOBS)
	for t in script rich_text first_frame_list store_battle; do \
	  tests/fuzz/run.sh $(FUZZ) $(ASAN)/res $$t seconds $(FUZZ_SECONDS) || exit 1; \
	done

# 10,000 autoplay battles and more under ASan/UBSan, across seeds and policies, with
# the memory at 1,000 and 10,000 battles (minutes; not part of `make test`).
soak: asan
	scripts/soak $(ASAN)/app/jamoquest $(ASAN)/soak $(JOBS)

# clang-tidy over every source file: the naming rules and the checks in .clang-tidy.
lint: release
	scripts/lint $(RELEASE)

bench: release
	scripts/run-bench $(RELEASE)

art-sheet: release
	cmake --build $(RELEASE) --target art-sheet

sound-sheet: release
	cmake --build $(RELEASE) --target sound-sheet

voice-report: release
	cmake --build $(RELEASE) --target voice-report

balance-report: release
	scripts/balance-report $(RELEASE)

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf build
