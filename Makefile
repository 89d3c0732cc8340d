# Thin words over the CMake presets. Each installs the Debian packages that it lacks.
JOBS ?= $(shell nproc)
BIN := build/release/bin

PACKAGES := g++ cmake ninja-build ccache pkg-config \
	libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev liblz4-dev libgl1-mesa-dri \
	nlohmann-json3-dev libpugixml-dev libfmt-dev libcli11-dev default-jdk-headless \
	librsvg2-dev libpng-dev libjpeg-dev sox libsox-fmt-mp3 flite fonts-liberation fonts-comic-neue fonts-dseg \
	libgtest-dev libgmock-dev libbenchmark-dev
TEST_PACKAGES := xvfb xauth xdotool
CHECK_PACKAGES := clang-format clang-tidy

SOURCES = $(shell find src tests tools bench -name '*.cpp' -o -name '*.h')

.PHONY: build play test check bench soak format clean configure sanitized coverage mutants

build: configure
	cmake --build --preset release -j $(JOBS)

play: configure
	cmake --build --preset release -j $(JOBS) --target tarnavelle assets
	$(BIN)/tarnavelle

test: build
	@tools/install-packages $(TEST_PACKAGES)
	ctest --preset release -j $(JOBS)

check: sanitized
	@tools/install-packages $(CHECK_PACKAGES)
	@echo clang-format; clang-format --dry-run --Werror $(SOURCES)
	@echo clang-tidy; printf '%s\n' $(filter %.cpp,$(SOURCES)) | xargs -P $(JOBS) -n 1 \
		clang-tidy -p build/release --quiet --extra-arg=-fno-caret-diagnostics
	ctest --preset sanitize -j $(JOBS)

bench: build
	$(BIN)/engine_bench
	$(BIN)/screens_bench

soak: build sanitized
	seq 1 10 200 | xargs -P $(JOBS) -I FIRST $(BIN)/soak --first FIRST --seeds 10
	seq 201 220 | xargs -P $(JOBS) -I FIRST build/sanitize/bin/soak --first FIRST --seeds 1

format:
	@tools/install-packages clang-format
	@clang-format -i $(SOURCES)

clean:
	rm -rf build

configure:
	@tools/install-packages $(PACKAGES)
	@test -f build/release/build.ninja || cmake --preset release

# It plays with the release build's assets.
sanitized: configure
	cmake --build --preset release -j $(JOBS) --target assets
	@test -f build/sanitize/build.ninja || cmake --preset sanitize
	cmake --build --preset sanitize -j $(JOBS)

# The lines that tell a hint which the whole-screen hint tests never reach, from a build with clang's coverage.
coverage: configure
	cmake --build --preset release -j $(JOBS) --target assets
	tools/hint-coverage --jobs $(JOBS)

# Hints made to mislead a child, one screen and one way at a time, and those of them that the hint tests let pass.
mutants: build
	@tools/install-packages python3
	tools/mutants --jobs $(JOBS) $(MUTANTS)
