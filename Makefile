# The two commands a newcomer needs on Debian 12: `make run` and `make test`. Each installs the
# missing packages first, so a fresh machine needs nothing by hand.

BUILD_DIR ?= build
JOBS ?= $(shell nproc)

.PHONY: all deps build run test package bench clean

all: build

deps:
	@tools/install-deps

build: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD_DIR) --parallel $(JOBS)

run: build
	$(BUILD_DIR)/window/quartigiro

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure --parallel $(JOBS)

# A Debian package of the game, quartigiro_<version>_<arch>.deb, in the build folder.
package: build
	cmake --build $(BUILD_DIR) --target package

# Start-up, drag and memory against baselines measured in the same run; prints a table.
bench: deps
	@tools/install-deps valgrind strace python3
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DQUARTIGIRO_BENCH=ON -DBUILD_TESTING=OFF
	cmake --build build-bench --parallel $(JOBS)
	bench/run build-bench --no-build

clean:
	rm -rf $(BUILD_DIR)
