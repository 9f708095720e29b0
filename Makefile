# Drives the set-up script and CMake; the build itself is CMake's.
BUILD_DIR ?= build
# The second build: clang with AddressSanitizer, UndefinedBehaviorSanitizer
# and the fuzz targets.
SANITIZE_DIR ?= build-sanitize
JOBS ?= $(shell nproc)
# The plain build's copy of the engine under AddressSanitizer, for tests/asan.
# Where the sanitized build runs those tests as well (make test test-sanitize),
# ASAN_COPY=OFF saves that third full compile.
ASAN_COPY ?= ON
# A sanitizer's finding shows the calls that led to it.
export UBSAN_OPTIONS ?= print_stacktrace=1
# What the sanitized build checks. A long fuzzing run may build a third
# folder without AddressSanitizer, which runs the slow targets faster:
#   make fuzz SECONDS=3600 SANITIZE_DIR=build-fuzz SANITIZERS=undefined
SANITIZERS ?= address,undefined
# How long `make fuzz` runs each fuzz target.
SECONDS ?= 60
# The browser build's folder (make web).
WEB_DIR ?= build-web

# Where `make install` puts the game; DESTDIR, when given, goes before it.
PREFIX ?= /usr/local

.PHONY: deps configure build run editor test test-sanitize fuzz soak bench clean \
	configure-sanitize build-sanitize install package web web-test

deps:
	@./scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DKELVANE_ASAN_COPY=$(ASAN_COPY) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	./$(BUILD_DIR)/kelvane

editor: build
	./$(BUILD_DIR)/kelvane --editor

# The whole suite in the plain build, the browser build's tests, the suite
# again under the sanitizers, then each fuzz target for 20 s. The sanitized
# suite runs tests/asan, so the plain build leaves out its own ASan copy of
# the engine.
test: ASAN_COPY = OFF
test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)
	@$(MAKE) --no-print-directory web-test ASAN_COPY=$(ASAN_COPY)
	@$(MAKE) --no-print-directory test-sanitize
	@$(MAKE) --no-print-directory fuzz SECONDS=20

configure-sanitize: deps
	@cmake -S . -B $(SANITIZE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DKELVANE_SANITIZE=ON \
		-DKELVANE_SANITIZERS=$(SANITIZERS) >/dev/null

build-sanitize: configure-sanitize
	@cmake --build $(SANITIZE_DIR) -j $(JOBS)

# The whole suite under the sanitizers, fuzz targets aside (make fuzz).
test-sanitize: build-sanitize
	cd $(SANITIZE_DIR) && ctest --output-on-failure -j $(JOBS) -LE fuzz

# Every fuzz target for SECONDS seconds each: make fuzz SECONDS=600
fuzz: configure-sanitize
	@cmake --build $(SANITIZE_DIR) --target fuzz_targets -j $(JOBS)
	cd $(SANITIZE_DIR) && KELVANE_FUZZ_SECONDS=$(SECONDS) ctest -L fuzz --output-on-failure \
		-j $(JOBS) --timeout $$(($(SECONDS) + 300))

# The soak for SECONDS seconds, an hour when not given: make soak SECONDS=600;
# WHOLE_GAME=1 laps the whole game instead of the forest.
soak: build
	./scripts/soak.sh $(if $(WHOLE_GAME),--whole-game) \
		$(if $(filter file,$(origin SECONDS)),3600,$(SECONDS)) $(BUILD_DIR)/kelvane

install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD_DIR) --prefix "$(PREFIX)"

# A .deb of the game in $(BUILD_DIR), its dependencies read from what it links.
package: build
	cd $(BUILD_DIR) && cpack -G DEB

# The game for a browser in $(WEB_DIR): serve that folder and open index.html.
web:
	@./scripts/install-deps.sh web
	@./web/build.sh $(WEB_DIR) $(JOBS)

# The page in Chromium: a replay's dump equals the native program's, and the
# keys play it from the splash screens to the forest.
web-test: web build
	./web/test.sh $(WEB_DIR) $(BUILD_DIR)/kelvane $(BUILD_DIR)/tests/kelvane_png_probe

bench: build
	./$(BUILD_DIR)/bench/kelvane_bench

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(WEB_DIR)
