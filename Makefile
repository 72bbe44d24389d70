# The two set-up commands: `make run` and `make test`. Both install what is
# missing first, so they work on a fresh Debian machine.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
SOURCES := $(shell git ls-files --cached --others --exclude-standard '*.cpp' '*.h' 2>/dev/null)

.PHONY: deps configure build run bench test test-zonder-cups package format format-check clean

deps:
	@bash scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

build: configure
	cmake --build $(BUILD_DIR)

run: build
	./$(BUILD_DIR)/app/versleping

# Start-up beside a bare Qt window (RUNS sets the number of runs of each),
# then the section search.
bench: build
	./$(BUILD_DIR)/bench/startmeting $(RUNS)
	@echo
	./$(BUILD_DIR)/bench/zoekmeting

test: build format-check test-zonder-cups
	ctest --test-dir $(BUILD_DIR) --output-on-failure

# The build for systems without CUPS (Windows, macOS), which prints through
# Qt's own printer path: built and its window tests run here too.
test-zonder-cups: deps
	cmake -S . -B $(BUILD_DIR)-zonder-cups -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DVERSLEPING_CUPS=OFF
	cmake --build $(BUILD_DIR)-zonder-cups
	ctest --test-dir $(BUILD_DIR)-zonder-cups --output-on-failure -E '^(installatie|pakket)$$'

package: build
	cmake --build $(BUILD_DIR) --target package

format-check: deps
	clang-format --dry-run --Werror $(SOURCES)

format:
	clang-format -i $(SOURCES)

clean:
	rm -rf $(BUILD_DIR) $(BUILD_DIR)-zonder-cups
