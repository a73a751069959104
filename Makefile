# The two commands a newcomer needs on Debian 12: `make run` and `make test`. Each installs the
# missing packages first, so a fresh machine needs nothing by hand.

BUILD_DIR ?= build
JOBS ?= $(shell nproc)

.PHONY: all deps build run test package clean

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

clean:
	rm -rf $(BUILD_DIR)
