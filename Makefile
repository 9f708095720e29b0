# Drives the set-up script and CMake; the build itself is CMake's.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)

.PHONY: deps configure build run editor test bench clean

deps:
	@./scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	./$(BUILD_DIR)/kelvane

editor: build
	./$(BUILD_DIR)/kelvane --editor

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

bench: build
	./$(BUILD_DIR)/bench/kelvane_bench

clean:
	rm -rf $(BUILD_DIR)
