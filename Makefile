# The two commands of the README: `make run` and `make test`.
# Each installs what is missing (Debian packages), configures, builds, then runs.
#
#   make test WERROR=1     compiler warnings fail the build (CI)
#   make test-sanitize     every test under AddressSanitizer, UBSan and leak checking
#   make fuzz              each fuzz program of tests/fuzz for FUZZ_SECONDS (clang)
#   make format            clang-format over src, tests and bench
#   make format-check      lists the files that clang-format would change; fails when any
BUILD_DIR ?= build
SANITIZE_DIR ?= build-sanitize
FUZZ_DIR ?= build-fuzz
JOBS ?= $(shell nproc)
WERROR ?= 0
FUZZ_SECONDS ?= 60

WERROR_FLAG = -DTINTLACE_WERROR=$(if $(filter 1 ON on yes,$(WERROR)),ON,OFF)
FORMAT_FILES = $(shell find src tests bench -name '*.h' -o -name '*.cpp' | sort)

# Leaks are checked; the few that Qt and the system libraries it loads keep on purpose are
# suppressed by name in tools/lsan.supp.
SANITIZE_ENV = ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_string_checks=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tools/lsan.supp:print_suppressions=0 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

.PHONY: run test build deps bench clean test-sanitize fuzz format format-check

deps:
	@bash tools/install-deps.sh $(DEPS_OPTIONS)

build: deps
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(WERROR_FLAG) >/dev/null
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	./$(BUILD_DIR)/tintlace

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure

test-sanitize: deps
	@cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=Debug -DTINTLACE_SANITIZE=ON \
		-DTINTLACE_BUILD_BENCH=OFF $(WERROR_FLAG) >/dev/null
	@cmake --build $(SANITIZE_DIR) -j $(JOBS)
	cd $(SANITIZE_DIR) && QT_QPA_PLATFORM=offscreen $(SANITIZE_ENV) ctest --output-on-failure

fuzz:
	@bash tools/install-deps.sh --fuzz
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DTINTLACE_FUZZ=ON >/dev/null
	@cmake --build $(FUZZ_DIR) -j $(JOBS)
	@bash tools/run-fuzzers.sh $(FUZZ_DIR) $(FUZZ_SECONDS)

format:
	@bash tools/install-deps.sh --format
	@clang-format -i $(FORMAT_FILES)

format-check:
	@bash tools/install-deps.sh --format
	@unformatted=$$(for f in $(FORMAT_FILES); do \
		clang-format --dry-run --Werror "$$f" >/dev/null 2>&1 || echo "  $$f"; done); \
	if [ -n "$$unformatted" ]; then \
		echo "Not formatted as .clang-format says (make format fixes them):"; \
		echo "$$unformatted"; exit 1; fi; \
	echo "Every file is formatted."

# The benchmarks also need an X server (bench_startup); deps installs it for this target.
bench: DEPS_OPTIONS = --bench
bench: build
	@for b in $(BUILD_DIR)/bench/bench_*; do echo "== $$b"; $$b; done

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(FUZZ_DIR)
