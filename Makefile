# The two commands a person needs: `make demo` and `make test`.
SHELL := /bin/bash
.SHELLFLAGS := -eu -o pipefail -c
.ONESHELL:

WERROR := $(if $(CI),ON,OFF)
JOBS ?= $(shell nproc)
DEMO_OUT ?= out/demo
FUZZ_RUNS ?= 300000

.PHONY: setup demo test test-includes test-release test-asan test-tsan test-fuzz demo-check bench clean

setup:
	@scripts/stage setup scripts/setup

configure-%: setup
	@scripts/stage configure-$* cmake --preset $* -DTERRAFOLD_WERROR=$(WERROR)

build-%: configure-%
	@scripts/stage build-$* cmake --build build/$* -j $(JOBS)

demo: build-release
	build/release/bin/minihost run --out $(DEMO_OUT)

test: test-includes test-release test-asan test-tsan test-fuzz demo-check
	@echo "make test: every stage passed"

test-includes:
	@scripts/stage test-includes scripts/check-includes

test-release: build-release
	@scripts/stage test-release \
	  ctest --test-dir build/release -j $(JOBS) --output-on-failure --stop-on-failure

test-asan: build-asan
	@ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  scripts/stage test-asan \
	  ctest --test-dir build/asan -j $(JOBS) --output-on-failure --stop-on-failure

test-tsan: build-tsan
	@TSAN_OPTIONS=halt_on_error=1 scripts/stage test-tsan \
	  ctest --test-dir build/tsan -L concurrency -j $(JOBS) \
	  --output-on-failure --stop-on-failure --no-tests=ignore

test-fuzz: build-fuzz
	@scripts/stage test-fuzz scripts/run-fuzz build/fuzz fuzz/corpus $(FUZZ_RUNS)

demo-check: build-release
	@rm -rf build/demo-check
	scripts/stage demo-run build/release/bin/minihost run --out build/demo-check
	scripts/stage demo-check scripts/check-demo build/release/bin/minihost build/demo-check

bench: build-release
	scripts/run-bench build/release

clean:
	rm -rf build out
