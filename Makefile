# SPDX-FileCopyrightText: 2026 Quartigiro contributors
# SPDX-License-Identifier: MIT

# The two commands a newcomer needs on Debian 12: `make run` and `make test`. Each installs the
# missing packages first, so a fresh machine needs nothing by hand.

BUILD_DIR ?= build
# The project's own builds treat every warning as an error; a distribution's need not.
CMAKE_FLAGS = -DQUARTIGIRO_WARNINGS_AS_ERRORS=ON
SANITIZE_DIR ?= build-sanitize
JOBS ?= $(shell nproc)
QUARTIGIRO_MONKEY_ACTIONS ?= 1000000
# How many times test-stress runs the tests that start servers in each build.
STRESS_RUNS ?= 20

# Halt on the first report of either sanitizer, so that a run can never pass over one. strstr is
# not intercepted: libspeechd reads speech-dispatcher's list of voices, thousands of lines, with a
# strstr from the list's start for each line, which the interceptor's checks make take minutes.
# Allocations are traced through Qt's own frames (which keep no frame pointer), so that a leak
# report names the Qt functions that made the block and a suppression can name one of them.
SANITIZE_ENV = ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:intercept_strstr=0:fast_unwind_on_malloc=0 \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/memcheck/lsan.supp

.PHONY: all deps build run test test-sanitize test-stress monkey memcheck package bench clean

all: build

deps:
	@tools/install-deps

build: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS)
	cmake --build $(BUILD_DIR) --parallel $(JOBS)

run: build
	$(BUILD_DIR)/app/quartigiro

# Every test twice: in the Release build, then built with AddressSanitizer and
# UndefinedBehaviorSanitizer.
test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure --parallel $(JOBS)
	$(MAKE) test-sanitize

test-sanitize: deps
	cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUARTIGIRO_SANITIZE=ON \
		$(CMAKE_FLAGS)
	cmake --build $(SANITIZE_DIR) --parallel $(JOBS)
	$(SANITIZE_ENV) ctest --test-dir $(SANITIZE_DIR) --output-on-failure --parallel $(JOBS)

# Every test that starts a server of its own (CTest label `server`; `ctest -L server -N` lists
# them) in both builds, STRESS_RUNS times each, beside a busy loop on every core: prints how many
# runs failed. Not part of `test`; it shows that the suite is steady.
test-stress: build
	cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUARTIGIRO_SANITIZE=ON \
		$(CMAKE_FLAGS)
	cmake --build $(SANITIZE_DIR) --parallel $(JOBS)
	$(SANITIZE_ENV) tests/desktop/stress $(STRESS_RUNS) $(BUILD_DIR) $(SANITIZE_DIR)

# The random player for a million actions (QUARTIGIRO_MONKEY_SEED replays a run).
monkey: build
	QUARTIGIRO_MONKEY_ACTIONS=$(QUARTIGIRO_MONKEY_ACTIONS) $(BUILD_DIR)/tests/monkey/monkey_tests \
		--gtest_filter='MonkeyTest.ALongRandomSession*'

# A scripted session under valgrind: no definitely or indirectly lost bytes.
memcheck: build
	@tools/install-deps valgrind
	tests/memcheck/run-memcheck $(BUILD_DIR)/tests/memcheck/scripted_session

# A Debian package of the game, quartigiro_<version>_<arch>.deb, in the build folder.
package: build
	cmake --build $(BUILD_DIR) --target package

# Start-up, drag and memory against baselines measured in the same run; prints a table.
bench: deps
	@tools/install-deps valgrind strace python3
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DQUARTIGIRO_BENCH=ON -DBUILD_TESTING=OFF \
		$(CMAKE_FLAGS)
	cmake --build build-bench --parallel $(JOBS)
	bench/run build-bench --no-build

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) build-bench
